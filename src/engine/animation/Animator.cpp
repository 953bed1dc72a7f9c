/*
 * Plays one clip at a time on the nodes that its tracks name, and blends from one clip to the
 * next. While enabled, Advance runs in each animation phase: it takes a transition if one is due,
 * moves the time on, poses the nodes and fires the clip's events. A channel stands for one
 * property of one node, whichever clips move it. CrossFade points the channels at the new clip's
 * curves, and Pose writes their values to the nodes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace engine {

void Transition::Describe(Fields& fields) {
  fields.Add("From", From).Add("To", To).Add("Trigger", Trigger);
  fields.Add("If", If).Add("Unless", Unless).Add("Fade", Fade);
}

// An empty From is accepted and means any clip; To must name a clip that exists.
void FieldCodec<Transition>::Read(Transition& field, const Json& value, const FieldScope& scope) {
  Fields(field).Read(value, scope);
  const ClipSet& clips = scope.node->Get<Animator>()->Clips;
  ExpectField(clips.Find(field.To) && (field.From.empty() || clips.Find(field.From)),
              "a transition between clips given before it", value);
}

void Animator::SetBool(const std::string& name, bool on) {
  if (on) {
    flags_.insert(name);
  } else {
    flags_.erase(name);
  }
}

// An unknown clip leaves the current one playing. Each channel fades from the value last shown, so
// a change in the middle of another fade does not jump. Channels that the old clip moved and the
// new one does not are marked as returning and fade back to rest.
void Animator::CrossFade(const std::string& clip, float seconds) {
  const Clip* next = Clips.Find(clip);
  if (!next) return LogError("{} has no clip {}", GetNode()->Path(), clip);
  current_ = next;
  time_ = 0;
  fade_ = seconds;
  settled_ = false;
  for (Channel& channel : channels_) {
    channel.returning = channel.returning || channel.curve;
    channel.curve = nullptr;
    channel.fadedFrom = channel.shown;
  }
  for (const Track& track : next->tracks) {
    if (Channel* channel = FindChannel(track)) channel->curve = track.curve.get();
  }
}

// Without a default the first clip plays; without clips nothing does.
void Animator::Restart() {
  if (!Clips.clips.empty()) Play(Default.empty() ? Clips.clips.front().name : Default);
}

std::optional<float> Animator::ClipLength(std::string_view clip) const {
  const Clip* found = Clips.Find(clip);
  return found ? std::optional(found->length) : std::nullopt;
}

void Animator::Describe(Fields& fields) {
  // Clips comes before Transitions because reading a transition looks its clips up there.
  fields.Add("Clips", Clips).Add("Default", Default).Add("Transitions", Transitions);
  fields.Add("Speed", Speed);
  fields.Method("SetTrigger", this, &Animator::SetTrigger).Method("Play", this, &Animator::Play);
}

void Animator::OnCreate() {
  for (const Clip& clip : Clips.clips) {
    for (const Track& track : clip.tracks) {
      if (!track.node || FindChannel(track)) continue;
      // The rest value has to be read before a clip has moved the node, since channels without a
      // curve go back to it.
      const Vec4 rest = GetProperty(*track.node, track.property);
      channels_.push_back({track.node, track.property, rest, rest, rest});
    }
  }
  // A clip chosen before the channels existed could not reach them, so it is started again.
  if (current_) Play(current_->name);
}

void Animator::OnEnable() { Scene::Current().On(Phase::Animation).Add({this, &Animator::Advance}); }

void Animator::OnDisable() {
  Scene::Current().On(Phase::Animation).Remove({this, &Animator::Advance});
  // If only this component was disabled, the clip and triggers are kept and play goes on later. If
  // the node went inactive they are forgotten, and the next Advance restarts. Flags survive both.
  if (GetNode()->IsActiveInHierarchy()) return;
  current_ = nullptr;
  triggers_.clear();
}

Animator::Channel* Animator::FindChannel(const Track& track) {
  const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
    return channel.property == track.property && channel.node.Get() == track.node.Get();
  });
  return found == channels_.end() ? nullptr : &*found;
}

void Animator::Advance() {
  if (!current_) Restart();
  if (!current_) return;
  // At most one transition is taken in a frame, the first in the list that fits. Only its own
  // trigger is used up; others stay set.
  const auto taken = std::ranges::find_if(Transitions, [&](auto& way) { return CanTake(way); });
  if (taken != Transitions.end()) {
    triggers_.erase(taken->Trigger);
    CrossFade(taken->To, taken->Fade);
  }
  // Read after the transition, so that a clip just begun also fires its events at time 0.
  const double before = time_;
  time_ += Scene::Current().DeltaTime() * Speed;
  if (!settled_) Pose();
  if (current_) FireEvents(before, time_);
}

// A trigger, if named, decides once the flags fit. Otherwise flags alone act at once, and a
// transition with no condition waits for the clip's full length, in a loop the end of its first
// pass. One from any clip does not lead to the clip already playing unless triggered, or a flag
// left on would restart it in every frame.
bool Animator::CanTake(const Transition& transition) const {
  const bool fromAny = transition.From.empty();
  if (!fromAny && transition.From != current_->name) return false;
  if (!transition.If.empty() && !GetBool(transition.If)) return false;
  if (!transition.Unless.empty() && GetBool(transition.Unless)) return false;
  if (!transition.Trigger.empty()) return triggers_.contains(transition.Trigger);
  if (fromAny && transition.To == current_->name) return false;
  const bool byFlag = !transition.If.empty() || !transition.Unless.empty();
  return byFlag || time_ >= current_->length;
}

void Animator::Pose() {
  // `time_` itself is never wrapped: in a loop of 2 seconds, 5 becomes 1 here, while the fade and
  // the events go by the full 5.
  const bool repeats = current_->loop && current_->length > 0;
  const float time = float(repeats ? std::fmod(time_, current_->length) : time_);
  const float weight = fade_ > 0 ? Eased(Ease::InOutSine, float(time_) / fade_) : 1;
  // Once a clip that does not loop has ended and its fade is complete, Advance stops posing until
  // the next CrossFade.
  settled_ = !repeats && time_ >= current_->length && weight == 1;
  for (Channel& channel : channels_) {
    if (!channel.node || !(channel.curve || channel.returning)) continue;
    channel.shown = channel.curve ? channel.curve->At(time) : channel.rest;
    // When the fade completes, a channel without a curve is set to its rest value one last time
    // and then left alone.
    channel.returning = weight < 1;
    if (weight < 1) {
      channel.shown = Interpolate(channel.fadedFrom, channel.shown, weight,
                                  channel.property == Property::Orientation);
    }
    SetProperty(*channel.node, channel.property, channel.shown);
  }
}

void Animator::FireEvents(double from, double to) {
  const Clip* clip = current_;
  for (const ClipEvent& event : clip->events) {
    double due = event.Time;
    if (clip->loop && clip->length > 0 && due < from) {
      due += clip->length * std::ceil((from - due) / clip->length);
    }
    // An event may deactivate the node or change the clip.
    if (current_ != clip || due < from || due >= to) continue;
    for (const EventBinding& binding : event.Do.bindings) binding.Invoke({});
  }
}

}  // namespace engine
