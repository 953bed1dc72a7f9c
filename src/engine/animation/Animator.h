#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A way from one clip to another. With no condition it is taken as `From` ends.
struct Transition {
  void Describe(Fields& fields);

  /// Empty for any clip.
  std::string From;
  std::string To;
  /// A trigger that must be set, and is used up.
  std::string Trigger;
  /// A flag that must be on, and one that must be off.
  std::string If;
  std::string Unless;
  /// Seconds of cross-fade.
  float Fade = 0;
};

/// Refuses a clip that the node's animator lacks, so `Clips` comes first in data.
template <>
struct FieldCodec<Transition> {
  static void Read(Transition& field, const Json& value, const FieldScope& scope);
  static void Copy(Transition& field, const Transition& original, const Counterparts&) {
    field = original;
  }
};

/// Plays one clip at a time and moves between clips by its transitions; see docs/motion.md.
///
/// Disabling it freezes it. Each time its node becomes active it begins again with the default
/// clip; flags stay as set. What a new clip does not drive returns to the template's value, and a
/// clip that has ended drives nothing.
class Animator : public Component {
 public:
  /// It stays set until a transition uses it or the node is deactivated.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void SetBool(const std::string& name, bool on);
  bool GetBool(const std::string& name) const { return flags_.contains(name); }

  /// Goes to the start of that clip, whatever the transitions say; an unknown name is logged.
  void Play(const std::string& clip) { CrossFade(clip, 0); }
  void CrossFade(const std::string& clip, float seconds);
  /// Goes to the start of the default clip, if there is any clip.
  void Restart();

  /// Empty before its first frame.
  std::string_view CurrentClip() const { return current_ ? current_->name : std::string_view(); }
  /// In seconds; nothing for an unknown clip.
  std::optional<float> ClipLength(std::string_view clip) const;

  void Describe(Fields& fields) override;

  /// Set before the component is created.
  ClipSet Clips;
  /// The first clip when empty.
  std::string Default;
  /// The first that can be taken is.
  std::vector<Transition> Transitions;
  float Speed = 1;

 private:
  /// One property of one node that some clip drives.
  struct Channel {
    Handle<Node> node;
    Property property;
    Vec4 rest;
    Vec4 shown;
    Vec4 fadedFrom;
    /// The current clip's, if it has one.
    const Curve* curve = nullptr;
    bool returning = false;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Channel* FindChannel(const Track& track);
  void Advance();
  bool CanTake(const Transition& transition) const;
  void Pose();
  void FireEvents(double from, double to);

  std::vector<Channel> channels_;
  std::set<std::string> triggers_;
  std::set<std::string> flags_;
  const Clip* current_ = nullptr;
  /// Since the current clip began, through all its loops.
  double time_ = 0;
  float fade_ = 0;
  bool settled_ = false;
};

}  // namespace engine
