/*
 * Keeps the undo and redo buttons in step with the paint history. A click goes through
 * RevokeManager and then refreshes both looks, while newly stored paint arrives as
 * StoreAllPaintStates, which is bound only between OnEnable and OnDisable.
 */
#include "paint/undo/UndoRedoComponent.h"

#include "core/config/GameSetting.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "paint/undo/RevokeManager.h"

namespace {

void ShowUsable(const engine::Node& button, bool usable) {
  button.At("Can")->SetActive(usable);
  button.At("Cant")->SetActive(!usable);
}

}  // namespace

void UndoRedoComponent::UndoAll() {
  SC::GetC<RevokeManager>()->UndoAll();
  // UndoAll announces nothing, so the looks must be refreshed by hand. Both are, since an undo can
  // also make a redo possible.
  RefreshState();
}

void UndoRedoComponent::RedoAll() {
  SC::GetC<RevokeManager>()->RedoAll();
  RefreshState();
}

void UndoRedoComponent::RefreshState() {
  // The handles are empty until OnCreate has found the buttons, and stay empty when StorePaint is
  // off.
  if (RedoBtn) ShowUsable(*RedoBtn, SC::GetC<RevokeManager>()->CanRedo());
  if (UndoBtn) ShowUsable(*UndoBtn, SC::GetC<RevokeManager>()->CanUndo());
}

void UndoRedoComponent::OnCreate() {
  // Leaves before the lookups, so with the setting off no click is ever connected.
  if (!GameSetting::Ins()->StorePaint) return GetNode()->SetActive(false);
  RedoBtn = GetNode()->At("RedoBtn");
  UndoBtn = GetNode()->At("UndoBtn");
  RedoBtn->At<engine::Button>(".")->onClick.Add({this, &UndoRedoComponent::RedoAll});
  UndoBtn->At<engine::Button>(".")->onClick.Add({this, &UndoRedoComponent::UndoAll});
}

void UndoRedoComponent::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::StoreAllPaintStates,
                             {this, &UndoRedoComponent::RefreshState}, true);
}

void UndoRedoComponent::OnDisable() {
  // Must name the same key and method as the binding in OnEnable, or that one would stay in place.
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::StoreAllPaintStates,
                               {this, &UndoRedoComponent::RefreshState});
}
