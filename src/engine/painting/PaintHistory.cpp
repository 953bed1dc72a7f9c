/*
 * Moves steps between the open edits, a stack of done ones and a stack of undone ones. Undo and
 * redo are one move in opposite directions: the newest step swaps its tiles with the textures and
 * changes stacks. The preview comes off before a step ends, so that its tiles are compared with
 * lasting paint only.
 */
#include "engine/painting/PaintHistory.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool HasStep(const std::deque<PaintEdits>& steps) {
  return !std::ranges::all_of(steps, &PaintEdits::Empty);
}

}  // namespace

PaintHistory& PaintHistory::Get() { return Scene::Current().Service<PaintHistory>(); }

void PaintHistory::StoreAllStates() {
  EndStep();
  StoreAllStatesCallback();
}

void PaintHistory::EndStep() {
  ClearPreview();
  PaintEdits step = std::exchange(open_, {});
  if (!std::exchange(openChanged_, false)) return;
  step.DropUnchanged();
  done_.push_back(std::move(step));
  while (done_.size() > kLeastDepth && Bytes() > kMemoryBudget) done_.pop_front();
}

void PaintHistory::ClearAllStates() {
  EndStep();
  done_.clear();
  undone_.clear();
}

bool PaintHistory::CanUndo() const { return openChanged_ || HasStep(done_); }
bool PaintHistory::CanRedo() const { return HasStep(undone_); }

void PaintHistory::UndoAll() { MoveStep(done_, undone_); }
void PaintHistory::RedoAll() { MoveStep(undone_, done_); }

size_t PaintHistory::Bytes() const {
  size_t bytes = open_.Bytes();
  for (const auto* steps : {&done_, &undone_}) {
    for (const PaintEdits& step : *steps) bytes += step.Bytes();
  }
  return bytes;
}

void PaintHistory::NoteChange() {
  // Only a step's first change gets past here. It drops the undone steps, whose tiles no longer
  // fit what is painted.
  if (std::exchange(openChanged_, true)) return;
  undone_.clear();
  StoreAllStatesCallback();
}

// Emptying `preview_` matters, since swapping the same tiles a second time would put the preview
// back.
void PaintHistory::ClearPreview() { std::exchange(preview_, {}).Swap(); }

void PaintHistory::MoveStep(std::deque<PaintEdits>& from, std::deque<PaintEdits>& to) {
  EndStep();
  // A step whose textures have all gone would otherwise use up an undo with nothing to show.
  std::erase_if(from, std::mem_fn(&PaintEdits::Empty));
  if (from.empty()) return;
  from.back().Swap();
  to.push_back(std::move(from.back()));
  from.pop_back();
}

}  // namespace engine
