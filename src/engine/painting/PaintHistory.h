#pragma once

#include <deque>

#include "engine/painting/PaintEdits.h"
#include "engine/scene/Event.h"

namespace engine {

/// Undo and redo over all paintable textures of the scene. A step is everything painted between
/// two stores; one that changed no texel is no step, and leaves what can be redone alone.
class PaintHistory {
 public:
  /// Older steps are forgotten only beyond this many, and only to stay within `kMemoryBudget`.
  static constexpr size_t kLeastDepth = 30;
  static constexpr size_t kMemoryBudget = 16 << 20;

  static PaintHistory& Get();

  /// Ends the step in progress, and announces that.
  void StoreAllStates();
  /// Ends the step in progress.
  void EndStep();
  /// Forgets every step; the paint stays.
  void ClearAllStates();

  bool CanUndo() const;
  bool CanRedo() const;
  void UndoAll();
  void RedoAll();
  /// What the steps hold.
  size_t Bytes() const;

  /// For emitters: where lasting paint keeps what it overwrites.
  PaintEdits& OpenStep() { return open_; }
  /// For emitters: paint kept in `OpenStep` has changed texels.
  void NoteChange();
  /// For emitters: where a preview keeps what it overwrites.
  PaintEdits& Preview() { return preview_; }
  /// Takes the preview off the textures.
  void ClearPreview();

  /// Runs after every `StoreAllStates`, and when a step makes its first change, since only then is
  /// there something to undo and nothing left to redo.
  Event<> StoreAllStatesCallback;

 private:
  void MoveStep(std::deque<PaintEdits>& from, std::deque<PaintEdits>& to);

  std::deque<PaintEdits> done_;
  std::deque<PaintEdits> undone_;
  PaintEdits open_;
  bool openChanged_ = false;
  PaintEdits preview_;
};

}  // namespace engine
