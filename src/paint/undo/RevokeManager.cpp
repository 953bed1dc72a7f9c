/*
 * Forwards undo and redo to the engine's PaintHistory and turns that history's store callback into
 * an announcement. It keeps no state of its own, and Init must have run before a store can be
 * announced.
 */
#include "paint/undo/RevokeManager.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/painting/PaintHistory.h"

using engine::PaintHistory;

void RevokeManager::Init() {
  PaintHistory::Get().StoreAllStatesCallback.Add({this, &RevokeManager::StoreCallBack});
}

bool RevokeManager::CanUndo() const { return PaintHistory::Get().CanUndo(); }
bool RevokeManager::CanRedo() const { return PaintHistory::Get().CanRedo(); }
void RevokeManager::StoreAllStates() { PaintHistory::Get().StoreAllStates(); }
void RevokeManager::ClearAllStates() { PaintHistory::Get().ClearAllStates(); }
void RevokeManager::UndoAll() { PaintHistory::Get().UndoAll(); }
void RevokeManager::RedoAll() { PaintHistory::Get().RedoAll(); }

// Reached through the history's callback rather than from StoreAllStates, so it does not depend on
// who asked for the store.
void RevokeManager::StoreCallBack() {
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::StoreAllPaintStates);
}
