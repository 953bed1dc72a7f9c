/*
 * Wires each tab's button to BtnClick, which goes through all the pairs so that the panel at full
 * height matches the tab that looks chosen.
 */
#include "paint/overlay/PaintBrushUIBtn.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"

void DDDD::Describe(engine::Fields& fields) {
  fields.Add("GroupItem", GroupItem).Add("BtnItem", BtnItem);
}

void PaintBrushUIBtn::BtnClick(engine::Node* btnItem) {
  if (!GetNode()->IsActiveInHierarchy()) return;
  for (const DDDD& pair : ItemList) {
    // A node that is no pair's button would flatten every panel.
    const bool chosen = pair.BtnItem == btnItem;
    pair.GroupItem->SetLocalScale({1, chosen ? 1 : 0, 1});
    pair.BtnItem->At("Choose")->SetActive(chosen);
    pair.BtnItem->At("NoChoose")->SetActive(!chosen);
  }
}

void PaintBrushUIBtn::Describe(engine::Fields& fields) { fields.Add("ItemList", ItemList); }

void PaintBrushUIBtn::OnCreate() {
  for (const DDDD& pair : ItemList) {
    pair.BtnItem->At<engine::Button>(".")->onClick.Add(
        {this, [this, tab = pair.BtnItem] { BtnClick(tab); }});
  }
  // front() needs a list that is not empty.
  if (!ItemList.empty()) BtnClick(ItemList.front().BtnItem);
}
