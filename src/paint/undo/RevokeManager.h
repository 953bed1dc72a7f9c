#pragma once

#include "core/registry/Singleton.h"

/// Undo and redo of paint. Announces "StoreAllPaintStates" on the player's entity whenever paint
/// has been stored.
class RevokeManager : public Singleton<RevokeManager> {
 public:
  void Init() override;

  bool CanUndo() const;
  bool CanRedo() const;
  void StoreAllStates();
  // These three announce nothing.
  void ClearAllStates();
  void UndoAll();
  void RedoAll();

 private:
  void StoreCallBack();
};
