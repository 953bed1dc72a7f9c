/*
 * Draws the active requirement and keeps its icons in step with what the player meets. A
 * RequireChange leads to Creat, which chooses the layout, clones an icon for each item with a
 * record and files it in RequireList under its family. When an item is met, RequireFinished finds
 * its icon there, ticks it and cheers; when the garment changes, ClothIDChange takes back ticks
 * that were not saved. RequireManager holds the lasting marks, and the icons merely show them, so
 * a rebuilt panel asks it for their state. In the game, taps on icons guide the player to the item
 * and taps on the card resize it.
 */
#include "flow/require/panels/RequireGUI.h"

#include <cmath>

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "flow/items/ItemManager.h"
#include "flow/require/RequireManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/grids/GroupItem_Infinite.h"
#include "ui/widgets/MyText.h"

using engine::Node;

namespace {

constexpr float kVanishSeconds = 0.5f;
constexpr float kCheerSeconds = 3;

}  // namespace

void RequireGUI::Describe(engine::Fields& fields) {
  fields.Add("InGame", InGame).Add("FinishedAni", FinishedAni);
  fields.Add("FixedNodeGroupInitActive", FixedNodeGroupInitActive);
  fields.Add("GroupItemList", GroupItemList).Add("TargetScale", TargetScale);
  fields.Add("MoveTime", MoveTime);
}

void RequireGUI::OnEnable() {
  auto* player = SC::GetC<RoleData>();
  player->Bind(StoreKeyLocal::RequireChange, {this, &RequireGUI::Creat}, true);
  player->Bind(StoreKeyLocal::RequireFinishedID, {this, &RequireGUI::RequireFinished});
  player->Bind(StoreKeyLocal::ClothID, {this, &RequireGUI::ClothIDChange});
}

// Mirrors OnEnable key by key; a binding added there needs its counterpart here.
void RequireGUI::OnDisable() {
  auto* player = SC::GetC<RoleData>();
  player->UnBind(StoreKeyLocal::RequireChange, {this, &RequireGUI::Creat});
  player->UnBind(StoreKeyLocal::RequireFinishedID, {this, &RequireGUI::RequireFinished});
  player->UnBind(StoreKeyLocal::ClothID, {this, &RequireGUI::ClothIDChange});
}

void RequireGUI::Creat() {
  const RequireData* data = SC::GetC<RequireManager>()->GetRequireData();
  if (!data) return;
  const Node* panel = GetNode();
  ChangeNodeState(data->ClientType);
  // CreatRandomItem appends, and GetRequireItem takes the first match, so entries of the previous
  // icons must go first.
  RequireList.clear();
  if (data->ClientType == RequireType::Vip) {
    InitFixedNode(*data);
    // In the game the icons are built even while the group stays hidden, because a tap on the card
    // reveals them later without building anything.
    if (InGame || FixedNodeGroupInitActive) CreatGroups(panel->At("Fixed/BG/Group/Item"), *data);
    panel->At("Fixed/BG/Tip")->SetActive(InGame);
    panel->At("Fixed/BG/Group")->SetActive(FixedNodeGroupInitActive);
  } else if (data->ClientType == RequireType::Nothing) {
    RandomNothingText();
  } else {
    CreatGroups(panel->At("Random/Group/Item"), *data);
  }
}

void RequireGUI::ChangeNodeState(RequireType clientType) {
  const bool vip = clientType == RequireType::Vip;
  const bool nothing = clientType == RequireType::Nothing;
  GetNode()->At("Fixed")->SetActive(vip);
  GetNode()->At("Nothing")->SetActive(nothing);
  // The fallback for any type other than Vip and Nothing.
  GetNode()->At("Random")->SetActive(!vip && !nothing);
}

void RequireGUI::InitFixedNode(const RequireData& requireData) {
  Node* card = GetNode()->At("Fixed/BG");
  card->At<engine::Image>("Image")->sprite = requireData.UIImage;
  auto* button = card->Get<engine::Button>();
  // Without a button the scale, the click handler and the gold text below are left as they are.
  if (!button) return;
  // A running tween would overwrite the scale set next. FixedImageBGBtn reads that scale to tell
  // whether the card is small, so a new card has to start at 1.
  engine::KillTweens(card);
  card->SetLocalScale(engine::Vec3(1));
  // Creat runs again for later requirements, and without this each run would add another handler.
  button->onClick.Clear();
  if (InGame) button->onClick.Add({this, &RequireGUI::FixedImageBGBtn});
  if (auto* gold = GetNode()->Find<engine::Text>("Fixed/Gold/Text")) {
    gold->text = std::to_string(requireData.TotalGold);
  }
}

void RequireGUI::CreatGroups(Node* iconTemplate, const RequireData& requireData) {
  CHelper::HideItem(iconTemplate);
  for (const auto& [type, ids] : requireData.IDList) {
    for (const std::string& id : ids) CreatRandomItem(type, id, iconTemplate);
  }
}

void RequireGUI::CreatRandomItem(ItemGroupType type, const std::string& id, Node* iconTemplate) {
  const ItemBaseData* record = SC::GetC<ItemManager>()->GetItemData(type, id);
  // An ID without an item record gets no icon, and GetRequireItem then returns null for it.
  if (!record) return;
  Node* icon = CHelper::CreateItem(iconTemplate);
  // If the node has been in use before, a shrink begun by DoFinishedEff could still be running and
  // would hide it again.
  engine::KillTweens(icon);
  icon->At<engine::Image>("Image")->sprite = record->UIImage;
  RefreshFinishedState(icon, SC::GetC<RequireManager>()->CheckRequireFinished(type, id), type);
  RequireList[type].push_back({id, icon});
  InitItemBtn(icon, type, id);
}

void RequireGUI::InitItemBtn(Node* icon, ItemGroupType type, const std::string& id) {
  if (auto* button = icon->Get<engine::Button>(); button && InGame) {
    button->onClick.Clear();
    // Captures the ID by value, since the reference doesn't last until the click.
    button->onClick.Add({this, [this, type, id] { JumpToTarget(type, id); }});
  }
}

void RequireGUI::RefreshFinishedState(Node* icon, bool finished, ItemGroupType type) const {
  icon->At("Finished")->SetActive(finished);
  // Just an unmet garment in the game shows this mark; icons of other families show neither mark
  // until they are met.
  icon->At("NoFinished")->SetActive(InGame && type == ItemGroupType::Cloth && !finished);
}

void RequireGUI::RandomNothingText() {
  auto* line = GetNode()->At<MyText>("Nothing/Text");
  line->text = SC::GetC<PlayerManager>()->GetClientTalk(ClientTalkType::Require, &line->textID);
  engine::LogDebug("{}sssssssss", line->size);
}

void RequireGUI::JumpToTarget(ItemGroupType type, const std::string& id) {
  GuideAction(type);
  for (GroupItem_Infinite* grid : GroupItemList) {
    // A hidden grid keeps its last list, and would take the pointer away from the one in view.
    if (grid->IsRunning()) grid->MoveToTarget(type, id, true);
  }
}

void RequireGUI::FixedImageBGBtn() {
  Node* card = GetNode()->At("Fixed/BG");
  // In mid-tween the scale lies between the two sizes and would not tell which way to go.
  if (engine::IsTweening(card)) return;
  const float scale = card->LocalScale().x;
  // Grows if the present scale is nearer to 1 than to TargetScale. With a target of 2, a card at 1
  // compares 0 with 1 and grows, and a card at 2 compares 1 with 0 and shrinks.
  const bool grow = std::abs(scale - 1) < std::abs(scale - TargetScale);
  ScaleMove(!grow, std::abs(MoveTime));
  // Switched as the tween starts, so the icons grow along with the card but vanish before it
  // shrinks.
  if (InGame) card->At("Group")->SetActive(grow);
}

void RequireGUI::ScaleMove(bool suoxiao, float time) {
  Node* card = GetNode()->At("Fixed/BG");
  engine::KillTweens(card);
  engine::TweenScale(card, engine::Vec3(suoxiao ? 1 : TargetScale), time);
}

Node* RequireGUI::GetRequireItem(ItemGroupType type, const std::string& id) {
  const auto& icons = RequireList[type];
  const auto found = std::ranges::find(icons, id, &RequireItem::ID);
  return found == icons.end() ? nullptr : found->Item.Get();
}

void RequireGUI::RequireFinished() {
  const auto finished = SC::GetC<RequireManager>()->GetRequireFinishedID();
  if (!finished) return;
  // Splits at the first dash: "3-12" becomes family 3 and ID "12", and an ID may hold dashes of
  // its own, as "3-a-b" gives "a-b".
  const size_t dash = finished->find('-');
  const auto type = ItemGroupType(CHelper::GetInt(finished->substr(0, dash)));
  // The tick goes on even if the item was not saved, as with a garment that is being tried on;
  // ClothIDChange removes it later. An item without an icon is still cheered.
  ItemFinished(GetRequireItem(type, finished->substr(dash + 1)), true, type);
}

void RequireGUI::ItemFinished(Node* icon, bool finished, ItemGroupType type) const {
  if (finished) DoFinishedEff(icon);
  if (icon) RefreshFinishedState(icon, finished, type);
}

void RequireGUI::Debuge(const RequireData& requireData) {
  const engine::Json record{{"ID", requireData.ID},
                            {"ClientType", requireData.ClientType},
                            {"TotalGold", requireData.TotalGold},
                            {"Gold", requireData.Gold}};
  std::string lists;
  // Writes a family and its IDs joined by dashes and closed by a semicolon, so IDs 1 and 2 of
  // Cloth read "Cloth-1-2;".
  for (const auto& [type, ids] : requireData.IDList) {
    lists += engine::EnumName(type);
    for (const std::string& id : ids) lists += "-" + id;
    lists += ";";
  }
  engine::LogDebug("Group:{}", record.dump());
  engine::LogDebug("List:{}", lists);
}

void RequireGUI::DoFinishedEff(Node* icon) const {
  if (FinishedAni && icon) {
    // Leaves the icon inactive at scale 0, so whoever shows it again has to restore both, as
    // ClothIDChange does.
    engine::TweenScale(icon, engine::Vec3(0), kVanishSeconds).OnComplete([icon] {
      icon->SetActive(false);
    });
  }
  SC::GetC<PlayerManager>()->PlayHappy();
  SC::GetC<EffectManager>()->HappyEff(kCheerSeconds);
}

void RequireGUI::ClothIDChange() {
  constexpr ItemGroupType kCloth = ItemGroupType::Cloth;
  const auto worn = SC::GetC<ClothManager>()->GetClothID();
  for (const auto& [id, icon] : RequireList[kCloth]) {
    // Skips the garment now worn, which RequireFinished handles, and those saved for good. If A
    // and B are asked for and the player changes from A to B, A is reset here. With no garment on,
    // `worn` equals no ID and all unsaved ones are reset.
    if (id == worn || SC::GetC<RequireManager>()->CheckRequireFinished(kCloth, id)) continue;
    // The shrink has to stop first, or it would go on to undo the scale and hide the icon.
    engine::KillTweens(icon);
    icon->SetLocalScale(engine::Vec3(1));
    icon->SetActive(true);
    RefreshFinishedState(icon, false, kCloth);
  }
}
