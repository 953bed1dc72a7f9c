/*
 * Builds the shop's tabs and views from hidden templates and routes a click on an item to an
 * advert or to a purchase. OnCreate finds the nodes; OnStart makes the tabs and opens the first.
 * From then on, a change in RoleData names a family, and that family's entries or slots are
 * refreshed from ItemManager. An action that needs an advert waits in RewardCallback until the
 * advert closes with a reward.
 */
#include "services/shop/ShopGUI.h"

#include "core/facade/SmallManager.h"
#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "flow/items/ItemManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAd.h"
#include "ui/grids/ItemPicking.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"
#include "ui/widgets/MyText.h"

using engine::Node;

namespace {

constexpr char ADID[] = "ShopGUI";

Node* CopyFor(ItemGroupType type, Node* original) {
  Node* copy = NodeHelper::CreateItem(original, /*sameName=*/true);
  // The family's name is appended to tell the copies apart: "GroupItem" becomes
  // "GroupItemReplaceImage" for ReplaceImage.
  copy->SetName(copy->Name() + engine::EnumName(type));
  return copy;
}

}  // namespace

void ShopGUI::Describe(engine::Fields& fields) {
  fields.Add("ItemGroupTypes", ItemGroupTypes).Method("GetReward", this, &ShopGUI::GetReward);
}

void ShopGUI::InitGroup() {
  const Node* group = GetNode()->At("Group");
  templates = {.BtnItem = group->At("BtnParent/BtnItem"),
               .GroupItem = group->At("GroupParent/GroupItem"),
               .RandomADItem = group->At("RamdomParent/RandomItem"),
               .HotItem = group->At("HotItemParent/HotItem")};
  GoldText = GetNode()->At<engine::Text>("Info/Gold/Text");
  GetNode()->At<engine::Button>("Btn/BackBtn")->onClick.Add({this, &ShopGUI::Back});
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::Gold, {this, &ShopGUI::GoldChange}, true);
}

void ShopGUI::OnEnable() {
  RoleData* player = SC::GetC<RoleData>();
  player->Bind(StoreKeyLocal::UnlockItem, {this, &ShopGUI::UnlockItemChange});
  player->Bind(StoreKeyLocal::ADItemID, {this, &ShopGUI::ADItemIDChange});
  player->Bind(StoreKeyLocal::HotItemID, {this, &ShopGUI::HotItemIDChange});
  // The end of a level drops the bindings, and what was won since must not be sold again.
  for (const ItemGroupType type : ItemGroupTypes) RefeshAllItemLock(type);
}

void ShopGUI::OnStart() {
  SC::GetC<RoleData>()->Bind(AdManager::onAdClosed, {this, &ShopGUI::OnRewardAdClose});
  CreatGroup();
}

void ShopGUI::Back() {
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ShopGUI);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::StartGUI);
}

void ShopGUI::GoldChange() { GoldText->text = std::to_string(SC::GetC<RoleData>()->GetGold()); }

void ShopGUI::UnlockItemChange(Entity*, const PropValue& family) {
  RefeshAllItemLock(family.As<ItemGroupType>());
}

void ShopGUI::ADItemIDChange(Entity*, const PropValue& family) {
  // A new advert item concerns both places that show it: the badges in the grid and the family's
  // advert slot.
  RefeshAllItemAD(family.As<ItemGroupType>());
  RefeshRandomADItem(family.As<ItemGroupType>());
}

void ShopGUI::HotItemIDChange(Entity*, const PropValue& family) {
  RefeshHotItem(family.As<ItemGroupType>());
}

void ShopGUI::ADBtnClick(engine::Callback<> action) {
  // Stored before the request, so that it is in place whenever the advert closes. A later click
  // replaces it.
  RewardCallback = std::move(action);
  RewardedAd::Request(ADID);
}

void ShopGUI::OnRewardAdClose() {
  // The close event is not addressed to this screen, so the outcome is asked for under ADID before
  // the stored action runs.
  if (RewardedAd::OutcomeFor(ADID) == RewardedAd::Outcome::Rewarded) GetReward();
}

void ShopGUI::ClickItem(ItemGroupType type, const std::string& id) {
  ItemManager* items = SC::GetC<ItemManager>();
  // The advert item is looked up at the click, not when the entry was built, so an entry that has
  // since lost its advert goes to the purchase. The test for Null keeps a missing advert item from
  // matching a missing ID.
  if (id != StoreKeyLocal::Null && id == items->GetADItemID(type)) {
    ADBtnClick([=] { items->UnlockItem(type, id, /*Eff=*/true); });
  } else {
    ItemPicking::Buy(type, id, {});
  }
}

void ShopGUI::CreatGroup() {
  for (Node* original :
       {templates.BtnItem, templates.GroupItem, templates.RandomADItem, templates.HotItem}) {
    NodeHelper::HideItem(original);
  }
  for (const ItemGroupType type : ItemGroupTypes) {
    // Emptying the record also clears GroupItem, which makes CheckCreat build the views again.
    GetGroupData(type) = {};
    CreateBtnItem(type);
  }
  if (!ItemGroupTypes.empty()) ChooseTab(ItemGroupTypes.front());
}

void ShopGUI::CreateBtnItem(ItemGroupType type) {
  Node* tab = GetGroupData(type).BtnItem = NodeHelper::CreateItem(templates.BtnItem);
  auto& click = tab->At<engine::Button>("NoChoose")->onClick;
  // Clearing first leaves the tab with just the handler added below.
  click.Clear();
  click.Add({this, [=, this] { ChooseTab(type); }});

  const std::string family = engine::EnumName(type);
  const engine::SpritePtr icon = SmallManager::LoadSprite(family + "_Icon");
  // The two nodes are the chosen and unchosen looks of one tab, so both get the same text and
  // icon. ReplaceImage uses "ReplaceImage_Shop" and "ReplaceImage_Icon"; if the sprite is missing,
  // the image keeps what the template had.
  for (const Node* look : {tab->At("Choose"), tab->At("NoChoose")}) {
    look->At<MyText>("Text")->textID = family + "_Shop";
    if (icon) look->At<engine::Image>("Image")->sprite = icon;
  }
}

void ShopGUI::ChooseTab(ItemGroupType type) {
  // Building comes first, so that the pass over the families also shows the new views and hides
  // the others.
  CheckCreat(type);
  RefeshAllItemActive(type);
}

void ShopGUI::CheckCreat(ItemGroupType type) {
  GroupData& family = GetGroupData(type);
  // The grid doubles as the mark that the family's views exist.
  if (family.GroupItem) return;
  family.GroupItem = CopyFor(type, templates.GroupItem);
  CreateItems(type, *family.GroupItem);
  // Each slot must be stored before its refresh, which looks it up in the record and returns if it
  // is not there.
  family.RandomADItem = CopyFor(type, templates.RandomADItem);
  RefeshRandomADItem(type);
  family.HotItem = CopyFor(type, templates.HotItem);
  RefeshHotItem(type);
}

void ShopGUI::RefeshAllItemActive(ItemGroupType nowType) {
  for (const auto& [type, family] : ItemDic) {
    const bool chosen = type == nowType;
    // A family can have a record without a tab, since GetGroupData adds an empty one when asked
    // for a family it does not hold.
    if (family.BtnItem) {
      family.BtnItem->At("Choose")->SetActive(chosen);
      family.BtnItem->At("NoChoose")->SetActive(!chosen);
    }
    for (Node* view : {family.GroupItem, family.RandomADItem, family.HotItem}) {
      NodeHelper::SetVisible(view, chosen);
    }
  }
}
