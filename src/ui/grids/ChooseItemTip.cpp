#include "ui/grids/ChooseItemTip.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

void ChooseItemTip::InitAwake() {
  if (std::exchange(initAwake, true)) return;
  Item = GetNode()->At("Item");
  Item->SetActive(false);
}

void ChooseItemTip::Show(engine::Node* item, engine::Vec3 pos) {
  InitAwake();
  if (!Item) return;
  Item->SetParent(item, false);
  Item->SetAsLastSibling();
  Item->SetLocalPosition(pos);
  Item->SetActive(true);
}

void ChooseItemTip::Update() {
  if (!Item || !engine::Input::Get().PointerDown()) return;
  Item->SetActive(false);
  // Left hidden among a table's rows, it would be taken for a spare row.
  Item->SetParent(GetNode(), false);
}
