#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

/// The page with a group of switches for each screen, which hide single elements for a clean
/// picture. A hidden element is flattened and its animator stopped; its logic runs on.
class GuiHide : public engine::Component {
 public:
  /// Screens' keys; none stands for the screens that are shown.
  using Names = std::vector<std::string>;

  /// The one constructed last.
  static inline engine::Handle<GuiHide> Ins;

  GuiHide() { Ins = this; }

  /// Adds a group with a switch for each element.
  void InitGuiHideItem(const std::string& guiName,
                       const std::vector<engine::Handle<engine::Node>>& list);
  /// Shows the groups of the active screens and, in each, the switches of the active elements.
  void RefreshState();
  /// Sets the switches that are shown.
  void ActiveAllToggle(bool show, const Names& guiNames = {});
  /// Arranges the switches as a list, or else lays each over its element.
  void SortAllToggle(bool sort, const Names& guiNames = {});

 private:
  struct ToggleData {
    /// Wires the two together, unless either is null.
    ToggleData(engine::Toggle* toggle, engine::Node* item);

    bool IsWhole() const { return Toggle && Item; }

    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::Node> Item;
  };
  struct ScreenGroup {
    engine::Handle<engine::Node> node;
    std::vector<ToggleData> switches;
  };

  /// At the first registration.
  void SetUp();
  engine::Node* CreateGroup(const std::string& guiName);
  /// The first of that name; or null.
  ScreenGroup* FindGroup(const std::string& guiName);
  std::vector<ScreenGroup*> FindGroups(Names guiNames);

  std::vector<ScreenGroup> ItemList;
  engine::Handle<engine::Node> Group;
  engine::Handle<engine::Node> GUIParent;
};
