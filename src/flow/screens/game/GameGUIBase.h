#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/ClothSubType.h"
#include "core/types/StepType.h"
#include "ui/screens/BaseGUI.h"

class ClothPageView;
struct ClothSubData;

/// What the two main screens of a level share: a panel for each step, and the tabs and the pager of
/// the garment's pieces for painting flat.
class GameGUIBase : public BaseGUI {
 public:
  struct GameGUIItemData {
    std::string ID;
    engine::Handle<engine::Node> Item;
  };
  /// A tab and the page that it shows; either may be null.
  struct SubStepNode {
    void ClearNode() { BtnItem = StepItem = nullptr; }

    engine::Handle<engine::Node> BtnItem;
    engine::Handle<engine::Node> StepItem;
    /// The cells on the page.
    std::vector<GameGUIItemData> ItemList;
  };
  using NodeGroup = std::map<std::string, SubStepNode>;

  /// The screen that was created last, or null.
  static inline engine::Handle<GameGUIBase> Ins;

  /// These two create what is missing.
  NodeGroup& GetNodeGroup(const std::string& GroupID) { return SubStepItemList[GroupID]; }
  SubStepNode& GetSubStepNode(const std::string& nodeType, const std::string& GroupID);
  /// A null object leaves the one that the node has.
  void AddSubStepNode(const std::string& nodeType, engine::Node* stepItem, engine::Node* btnItem,
                      const std::string& GroupID);
  void CleareNodeGroup(const std::string& GroupID) { GetNodeGroup(GroupID).clear(); }
  void ClearSubStepNode(const std::string& nodeType, const std::string& GroupID) {
    GetSubStepNode(nodeType, GroupID).ClearNode();
  }
  std::vector<GameGUIItemData>& GetSubStepItemList(const std::string& nodeType,
                                                   const std::string& GroupID) {
    return GetSubStepNode(nodeType, GroupID).ItemList;
  }
  void AddSubStepList(const std::string& nodeType, GameGUIItemData cell,
                      const std::string& GroupID) {
    GetSubStepItemList(nodeType, GroupID).push_back(std::move(cell));
  }
  void ClearSubStepList(const std::string& nodeType, const std::string& GroupID) {
    GetSubStepItemList(nodeType, GroupID).clear();
  }

  /// Where the painting surfaces of that piece hang; null when it has no tab.
  ClothPageView* GetPaintItemParent(ClothSubType type);

  void ActiveClothHandTip(bool v);
  /// Leaving the garment step while the hand points at its button completes that lesson.
  void CheckNextGuide();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { RemoveCanvas(); }

  /// The screen's answer to "StepType".
  virtual void StepTypeChange() = 0;
  void StopFollowingSteps();
  virtual void RefeshGroupActive(StepType type);
  /// Builds the tabs and the pager, and has the surfaces made; nothing when painting on the model.
  void PaintClothChange();
  /// The base garment counts as none.
  static bool IsClothChosen();

  engine::Handle<engine::Node> ClothGroup;
  /// The hands that point at the garments and at the next-step button; a screen may have none.
  engine::Handle<engine::Node> ClothHandTip;
  engine::Handle<engine::Node> GuideNode;

 private:
  void CreatePaintClothView(const ClothSubData& data, engine::Node* viewItem);
  void ClothSubTypeChange();
  void RefeshPaintClothBtn(ClothSubType type);

  std::map<std::string, NodeGroup> SubStepItemList;
  engine::Handle<engine::Node> BuffGroup;
  engine::Handle<engine::Node> PaintGroup;
  engine::Handle<engine::Node> PaintClothPanel;
  engine::Handle<engine::Node> ClothBtnItem;
  engine::Handle<engine::Node> ClothPaintItem;
};
