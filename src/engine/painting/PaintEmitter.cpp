/*
 * Passes each place to the enabled receivers at or below the node, along with the edits meant to
 * keep what gets overwritten. Lasting paint uses the history's open step, or no edits when states
 * aren't stored. Previews use a set of their own, which is swapped back before either kind of
 * paint goes on.
 */
#include "engine/painting/PaintEmitter.h"

#include "engine/painting/HitReceiver.h"
#include "engine/painting/PaintHistory.h"
#include "engine/painting/PaintView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

void PaintEmitter::Describe(Fields& fields) {
  fields.Add("Layers", layers).Add("StoreStates", storeStates);
}

void PaintEmitter::Commit(const PaintView& view, std::span<const Vec2> places) {
  PaintHistory& history = PaintHistory::Get();
  // The preview has to come off before the open step keeps its tiles, or undo would bring the
  // preview's paint back.
  history.ClearPreview();
  const bool changed = Send(view, places, storeStates ? &history.OpenStep() : nullptr);
  if (changed && storeStates) history.NoteChange();
}

void PaintEmitter::Preview(const PaintView& view, Vec2 place) {
  PaintHistory& history = PaintHistory::Get();
  history.ClearPreview();
  Send(view, {&place, 1}, &history.Preview());
}

void PaintEmitter::OnEnable() {
  Scene::Current().On(Phase::Painting).Add({this, &PaintEmitter::Emit});
}

void PaintEmitter::OnDisable() {
  Scene::Current().On(Phase::Painting).Remove({this, &PaintEmitter::Emit});
}

PaintView::Area PaintEmitter::ReachOf(std::span<const Vec2> places) const {
  float reach = 0;
  for (const HitReceiver* receiver : Receivers()) reach = std::max(reach, receiver->Reach());
  // Starts inside out, so that the first place sets both corners: a reach of 2 around (5, 5) gives
  // (3, 3) to (7, 7). With no places it stays inside out.
  PaintView::Area area{Vec2(std::numeric_limits<float>::infinity()),
                       Vec2(-std::numeric_limits<float>::infinity())};
  for (Vec2 place : places) {
    area.min = glm::min(area.min, place - reach);
    area.max = glm::max(area.max, place + reach);
  }
  return area;
}

std::vector<HitReceiver*> PaintEmitter::Receivers() const {
  std::vector<HitReceiver*> receivers;
  for (Component* component : GetNode()->GetAllInChildren<Component>()) {
    auto* receiver = dynamic_cast<HitReceiver*>(component);
    if (receiver && component->IsEnabled()) receivers.push_back(receiver);
  }
  return receivers;
}

bool PaintEmitter::Send(const PaintView& view, std::span<const Vec2> places, PaintEdits* edits) {
  const std::vector<HitReceiver*> receivers = Receivers();
  bool changed = false;
  for (Vec2 place : places) {
    // `|=` still calls the remaining receivers after one has reported a change, where `||` would
    // skip them.
    for (HitReceiver* receiver : receivers) changed |= receiver->HandleHit({view, place, edits});
  }
  return changed;
}

}  // namespace engine
