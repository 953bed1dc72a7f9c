/*
 * Lists the backgrounds and keeps the list current while the sheet is open. OnCreate binds
 * ListChange to both the chosen ID and the unlocks, so a purchase or a new choice in a cell comes
 * back here as a refresh of the cells.
 */
#include "gallery/background/MapGUI.h"

#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "gallery/background/MapManager.h"
#include "ui/lists/UIList.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void MapGUI::Describe(engine::Fields& fields) { fields.Method("Back", this, &MapGUI::Back); }

void MapGUI::OnCreate() {
  GetNode()->At<engine::Button>("BackBtn")->onClick.Add({this, &MapGUI::Back});
  for (const char* property : {StoreKeyLocal::MapBGUnlock, StoreKeyLocal::MapBGID}) {
    SC::GetC<RoleData>()->Bind(property, {this, &MapGUI::ListChange});
  }
}

void MapGUI::ListChange() {
  // A hidden sheet can skip the change, because OnEnable refreshes the list anyway.
  if (GetNode()->IsActiveInHierarchy()) Refesh();
}

void MapGUI::Refesh() { GetNode()->At<UIList>("Group")->Refresh(SC::GetC<MapManager>()->Count()); }

void MapGUI::Back() { SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::MapGUI); }
