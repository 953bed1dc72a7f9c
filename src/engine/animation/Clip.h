#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Property.h"
#include "engine/scene/Fields.h"

namespace engine {

struct Track {
  Handle<Node> node;
  Property property;
  std::shared_ptr<const Curve> curve;
};

struct ClipEvent {
  void Describe(Fields& fields) { fields.Add("Time", Time).Add("Do", Do); }

  float Time = 0;
  Event<> Do;
};

/// An animation, bound to the nodes that it drives.
struct Clip {
  std::string name;
  /// In seconds.
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

/// The clips of one animator, in the order written; docs/motion.md gives their form in data.
struct ClipSet {
  /// Null when there is none.
  const Clip* Find(std::string_view name) const;

  std::vector<Clip> clips;
};

template <>
struct FieldCodec<ClipSet> {
  static void Read(ClipSet& field, const Json& value, const FieldScope& scope);
  static void Copy(ClipSet& field, const ClipSet& original, const Counterparts& counterparts);
};

}  // namespace engine
