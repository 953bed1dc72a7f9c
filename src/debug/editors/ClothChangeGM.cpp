/*
 * Lets the saved position, rotation and scale of each garment piece be edited as text. Init builds
 * an item for each piece on stage, and FillRow loads its rows from ClothManager and hooks up their
 * fields. An edit then goes through ApplyRow, which saves the whole row and moves the piece. The
 * bones flag in ClothManager governs all of this: while it is set, the fields are locked and no
 * placement is applied.
 */
#include "debug/editors/ClothChangeGM.h"

#include <array>

#include "core/helpers/NodeHelper.h"
#include "debug/NumberText.h"
#include "debug/Wiring.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothComponent.h"
#include "dressup/garment/ClothManager.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"

using engine::InputField;
using engine::Node;
using engine::Vec3;

namespace {

/// The fields for x, y and z.
std::array<InputField*, 3> RowOf(const Node& item, TransType kind) {
  // Indexed by the value of TransType, so the order here must match Position, Rotation, Scale.
  constexpr std::array kRowNames{"P", "R", "S"};
  const Node* row = item.At(kRowNames[size_t(kind)]);
  return {row->At<InputField>("X"), row->At<InputField>("Y"), row->At<InputField>("Z")};
}

void ApplyRow(const Node& item, ClothSubType type, TransType kind) {
  ClothManager& garments = *SC::GetC<ClothManager>();
  if (garments.GetBones()) return;
  // All three fields are read whichever one changed, and one without a number counts as 0: "1",
  // "", "2" gives (1, 0, 2).
  const auto [x, y, z] = RowOf(item, kind);
  const Vec3 value(NumberIn(*x), NumberIn(*y), NumberIn(*z));
  garments.SetClothTrans(type, kind, value);
  garments.ChangeTransform(type, kind, value);
}

}  // namespace

void ClothChangeGM::OnCreate() {
  Item = GetNode()->At("Parent/Item");
  // Without notice to the listener, so SwitchBones does not run while the page is still being
  // created.
  WhenSwitched(GetNode(), "Bones", {this, &ClothChangeGM::SwitchBones})
      ->SetOn(true, /*notify=*/false);
}

void ClothChangeGM::Init() {
  ClothManager& garments = *SC::GetC<ClothManager>();
  const auto id = garments.GetClothID();
  // The exchange stores the new ID and yields the previous one in a single step. Without a current
  // ID it is not reached, so lastClothID and the items stay as they were.
  if (!id || std::exchange(lastClothID, id) == id) return;
  ItemList.clear();
  NodeHelper::HideItem(Item);
  const ClothData* design = garments.GetData(id);
  if (!design) return;
  for (const ClothSubData& piece : design->SubDataList) {
    // A piece of the design that has no object on stage gets no item.
    if (garments.GetClothItem(piece.ClothSubType)) AddItem(piece.ClothSubType);
  }
}

void ClothChangeGM::AddItem(ClothSubType type) {
  const PieceItem& item = ItemList.emplace_back(PieceItem{type, NodeHelper::CreateItem(Item)});
  item.node->At<engine::Text>("Name")->text = engine::EnumName(type);
  FillItem(item);
}

void ClothChangeGM::RefreshAllItem() {
  for (const PieceItem& item : ItemList) FillItem(item);
}

void ClothChangeGM::FillItem(const PieceItem& item) {
  for (const auto& [kind, name] : engine::EnumMembers<TransType>()) FillRow(item, kind);
}

void ClothChangeGM::FillRow(const PieceItem& item, TransType kind) {
  ClothManager& garments = *SC::GetC<ClothManager>();
  const Vec3 value = garments.GetClothTrans(item.type, kind);
  const bool editable = !garments.GetBones();
  int axis = 0;
  for (InputField* field : RowOf(*item.node, kind)) {
    // The old listener goes first: it would save a row that is only half filled.
    field->onValueChanged.Clear();
    // No listener is attached at this point, so filling a field neither saves nor moves anything.
    field->SetValue(NumberText(value[axis++]));
    field->interactable = editable;
    // The item is captured by value: a reference into ItemList would dangle once the vector grows
    // or is cleared.
    field->onValueChanged.Add({this, [item, kind] { ApplyRow(*item.node, item.type, kind); }});
  }
  // The placement is applied once for the row, after all three fields are filled.
  if (editable) garments.ChangeTransform(item.type, kind, value);
}

void ClothChangeGM::SwitchBones(bool on) {
  ClothManager& garments = *SC::GetC<ClothManager>();
  // The flag must be set before the items are filled again below, because FillRow reads it to lock
  // the fields or apply the placement.
  garments.SetBones(on);
  Node* character = SC::GetC<PlayerManager>()->GetPlayerNode();
  if (!character) return;
  for (const PieceItem& item : ItemList) {
    const Node* object = garments.GetClothItem(item.type);
    auto* piece = object ? object->Get<ClothComponent>() : nullptr;
    if (!piece) return;
    if (on) {
      piece->RefeshBonesAndCollider(character, item.type);
    } else {
      piece->ResetBones();
    }
    // After ResetBones this puts the saved placement back on the piece; with bones on it only
    // refreshes and locks the fields.
    FillItem(item);
  }
}
