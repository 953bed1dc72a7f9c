/*
 * Hands the screen's element list to GuiHide as it starts, keyed by the node's name; without a
 * GuiHide instance nothing is registered.
 */
#include "debug/hide/GuiHideItem.h"

#include "core/config/GameSetting.h"
#include "debug/hide/GuiHide.h"
#include "engine/scene/Fields.h"

void GuiHideItem::OnStart() {
  if (!GameSetting::Ins()->GM) return;
  GuiName = GetNode()->Name();
  if (GuiHide::Ins && !Items.empty()) GuiHide::Ins->InitGuiHideItem(GuiName, Items);
}

void GuiHideItem::Describe(engine::Fields& fields) { fields.Add("Items", Items); }
