/*
 * Keeps one group of switches for each registered screen, and each switch flattens or restores one
 * element of that screen. InitGuiHideItem sets the page up on first use, clones a group and pairs
 * each element with a toggle. The bulk actions find their groups by node name and then skip pairs
 * that have lost a side. Showing a switch and flipping it are separate matters: RefreshState
 * decides which switches are visible, while their on or off state decides how the elements look.
 */
#include "debug/hide/GuiHide.h"

#include "core/helpers/NodeHelper.h"
#include "debug/Wiring.h"
#include "debug/hide/GuiHideItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"

using engine::Node;
using engine::Search;
using engine::Vec3;

namespace {

// The node stays active while flattened, so RefreshState still counts the element as shown and
// keeps its switch in reach. The animator is stopped because it could write the scale again.
// Showing sets the scale to 1, so that is the scale elements are expected to have.
void ShowElement(Node& element, bool show) {
  if (auto* animator = element.Get<engine::Animator>()) animator->SetEnabled(show);
  element.SetLocalScale(show ? Vec3(1) : Vec3(1, 0, 0));
}

}  // namespace

GuiHide::ToggleData::ToggleData(engine::Toggle* toggle, Node* item) : Toggle(toggle), Item(item) {
  if (!IsWhole()) return;
  // Set before the listener is added and without notice, so registering an element does not touch
  // its scale or animator.
  toggle->SetOn(item->IsActive(), /*notify=*/false);
  toggle->onValueChanged.Add({item, [item](bool on) { ShowElement(*item, on); }});
  toggle->GetNode()->SetName(item->Name());
  toggle->GetNode()->At<engine::Text>("Name")->text = item->Name();
}

void GuiHide::SetUp() {
  Group = GetNode()->At("Parent/Group");
  NodeHelper::HideItem(Group);
  GUIParent = engine::Scene::Current().Find("Canvas/GUIParent");
  WhenClicked(GetNode(), "RefreshBtn", {this, &GuiHide::RefreshState});
}

void GuiHide::InitGuiHideItem(const std::string& guiName,
                              const std::vector<engine::Handle<Node>>& list) {
  // Group doubles as the mark that SetUp has run. A screen may therefore register before anything
  // else has prepared the page.
  if (!Group) SetUp();
  engine::LogDebug("{}", guiName);
  ScreenGroup& group = ItemList.emplace_back(ScreenGroup{CreateGroup(guiName)});
  Node* pattern = group.node->At("SC/Parent/Item");
  NodeHelper::HideItem(pattern);
  for (Node* element : list) {
    Node* cell = NodeHelper::CreateItem(pattern);
    // A null element still gets an entry, but it stays unwired and the loops below pass over it.
    group.switches.emplace_back(cell->GetInChildren<engine::Toggle>(Search::All), element);
  }
  // A new group starts as a list, with its scroll view and mask switched on.
  SortAllToggle(true, {guiName});
}

Node* GuiHide::CreateGroup(const std::string& guiName) {
  // Always a new copy: an inactive group is not free, but belongs to a screen that is closed.
  Node* group = Group->Clone(Group->Parent());
  group->SetName(guiName);
  group->SetActive(true);
  group->At<engine::Text>("Name")->text = guiName;
  // The listener needs its own copy of the name, as the parameter is a reference that ends with
  // this call; capturing by value makes that copy.
  WhenSwitched(group, "AllToggle", {this, [=, this](bool on) { ActiveAllToggle(on, {guiName}); }});
  WhenSwitched(group, "SortToggle", {this, [=, this](bool on) { SortAllToggle(on, {guiName}); }});
  return group;
}

// The pointer leads into ItemList, so it holds only until the next registration, which may move
// the groups.
GuiHide::ScreenGroup* GuiHide::FindGroup(const std::string& guiName) {
  const auto found = std::ranges::find(ItemList, guiName,
                                       [](const ScreenGroup& group) { return group.node->Name(); });
  return found == ItemList.end() ? nullptr : &*found;
}

std::vector<GuiHide::ScreenGroup*> GuiHide::FindGroups(Names guiNames) {
  // The names are taken by value so that an empty list can be filled here with the active screens.
  // A name without a group is left out of the result.
  if (guiNames.empty() && GUIParent) {
    for (const Node* screen : GUIParent->Children()) {
      if (screen->IsActive()) guiNames.push_back(screen->Name());
    }
  }
  std::vector<ScreenGroup*> groups;
  for (const std::string& name : guiNames) {
    if (ScreenGroup* group = FindGroup(name)) groups.push_back(group);
  }
  return groups;
}

void GuiHide::RefreshState() {
  if (!GUIParent) return;
  for (const GuiHideItem* screen : GUIParent->GetAllInChildren<GuiHideItem>(Search::All)) {
    const ScreenGroup* group = FindGroup(screen->GuiName);
    if (!group) continue;
    // The group has to be set before its switches are looked at; those of a closed screen are left
    // as they were, since their group hides them anyway.
    group->node->SetActive(screen->GetNode()->IsActiveInHierarchy());
    if (!group->node->IsActive()) continue;
    for (const ToggleData& data : group->switches) {
      if (data.IsWhole()) data.Toggle->GetNode()->SetActive(data.Item->IsActiveInHierarchy());
    }
  }
}

void GuiHide::ActiveAllToggle(bool show, const Names& guiNames) {
  for (const ScreenGroup* group : FindGroups(guiNames)) {
    for (const ToggleData& data : group->switches) {
      // Setting the toggle runs its listener, which flattens or restores the element. Switches out
      // of view keep their state, so elements that are not on screen are not affected.
      if (data.IsWhole() && data.Toggle->GetNode()->IsActiveInHierarchy()) data.Toggle->SetOn(show);
    }
  }
}

void GuiHide::SortAllToggle(bool sort, const Names& guiNames) {
  for (const ScreenGroup* group : FindGroups(guiNames)) {
    for (const ToggleData& data : group->switches) {
      if (!data.IsWhole()) continue;
      if (sort) {
        // Zero puts the switch back at its parent's origin, undoing a move over its element.
        data.Toggle->GetNode()->SetLocalPosition(Vec3(0));
      } else {
        // A world position is used because switch and element have different parents.
        data.Toggle->GetNode()->SetPosition(data.Item->Position());
      }
    }
    // Both go off while the switches lie over their elements, since the mask would cut away those
    // outside the list's area and scrolling would shift them off their elements.
    group->node->GetInChildren<engine::ScrollView>(Search::All)->SetEnabled(sort);
    group->node->GetInChildren<engine::RectMask>(Search::All)->SetEnabled(sort);
  }
}
