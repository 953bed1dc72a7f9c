#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "core/types/RequireType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class GroupItem_Infinite;
struct RequireData;

/// Shows the active requirement in one of three layouts: "Fixed", a VIP's picture card; "Random",
/// the icons of the required items; or "Nothing", a line of talk.
class RequireGUI : public engine::Component {
 public:
  /// Builds the panel anew; nothing without an active requirement.
  void Creat();
  /// Has every grid scroll to the item and point at it.
  void JumpToTarget(ItemGroupType type, const std::string& id);
  /// Enlarges the VIP card and shows its icons, or the reverse; nothing while it is changing.
  void FixedImageBGBtn();
  /// Marks the icon, which may be null, and cheers when it is finished.
  void ItemFinished(engine::Node* icon, bool finished, ItemGroupType type) const;
  /// Writes the requirement to the debug log.
  static void Debuge(const RequireData& requireData);
  void Describe(engine::Fields& fields) override;

  /// On the level's screen the icons and the card can be tapped.
  bool InGame = false;
  /// A completed icon shrinks away.
  bool FinishedAni = false;
  /// The VIP card shows its icons from the start.
  bool FixedNodeGroupInitActive = false;
  std::vector<engine::Handle<GroupItem_Infinite>> GroupItemList;
  /// The enlarged card's scale, and the seconds that it takes.
  float TargetScale = 2;
  float MoveTime = 0.5f;
  /// Comes before every jump.
  engine::Event<ItemGroupType> GuideAction;

 private:
  struct RequireItem {
    std::string ID;
    engine::Handle<engine::Node> Item;
  };

  void OnEnable() override;
  void OnDisable() override;

  void ChangeNodeState(RequireType clientType);
  void InitFixedNode(const RequireData& requireData);
  void CreatGroups(engine::Node* iconTemplate, const RequireData& requireData);
  void CreatRandomItem(ItemGroupType type, const std::string& id, engine::Node* iconTemplate);
  void RefreshFinishedState(engine::Node* icon, bool finished, ItemGroupType type) const;
  void InitItemBtn(engine::Node* icon, ItemGroupType type, const std::string& id);
  /// `suoxiao` shrinks the card.
  void ScaleMove(bool suoxiao, float time);
  void RandomNothingText();
  engine::Node* GetRequireItem(ItemGroupType type, const std::string& id);
  void RequireFinished();
  /// `icon` may be null.
  void DoFinishedEff(engine::Node* icon) const;
  /// A garment that was only tried on loses its tick again.
  void ClothIDChange();

  std::map<ItemGroupType, std::vector<RequireItem>> RequireList;
};
