/*
 * Turns an animator's clips from template data into tracks bound to nodes. Read takes either a
 * model's name, which goes to BindModelClips, or a map of clips that ReadClip works through track
 * by track. Copy points the tracks and events of a copied set at the counterpart nodes, while both
 * sets go on sharing the same curves.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/animation/ModelClips.h"

namespace engine {
namespace {

Vec4 ReadKeyValue(Property property, const Json& value) {
  switch (property) {
    case Property::Rotation:
      // A lone number turns about z, so 90 becomes (0, 0, 90); anything else falls through and is
      // read as three angles.
      if (value.is_number()) return {0, 0, value.get<float>(), 0};
      [[fallthrough]];
    case Property::Position:
    case Property::Scale:
      return {Fields::ReadValue<Vec3>(value), 0};
    case Property::At:
    case Property::Size:
      return {Fields::ReadValue<Vec2>(value), 0, 0};
    case Property::Color:
      return Fields::ReadValue<Color>(value).ToVec4();
    case Property::Active:
      return Vec4(Fields::ReadValue<bool>(value));
    default:
      return Vec4(Fields::ReadValue<float>(value));
  }
}

std::shared_ptr<const Curve> ReadCurve(Property property, const Json& keys) {
  ExpectField(keys.is_array() && !keys.empty(), "a list of keys", keys);
  auto curve = std::make_shared<Curve>();
  // An ease belongs to the key that it leads to. Active steps by default, as there is nothing
  // between on and off.
  const Ease usual = property == Property::Active ? Ease::Step : Ease::InOutSine;
  for (const Json& key : keys) {
    ExpectField(key.is_array() && (key.size() == 2 || key.size() == 3),
                "[seconds, value] or [seconds, value, Ease]", key);
    curve->keys.push_back({Fields::ReadValue<float>(key[0]), ReadKeyValue(property, key[1]),
                           key.size() == 3 ? Fields::ReadValue<Ease>(key[2]) : usual});
  }
  // Curve::At searches by time and needs this order. Equal times pass and make a jump: with keys
  // at 0, 1 and 1, the third key's value holds from 1 on.
  ExpectField(std::ranges::is_sorted(curve->keys, {}, &Curve::Key::time), "keys in order", keys);
  return curve;
}

/// A clip as a template writes it.
struct WrittenClip {
  void Describe(Fields& fields) {
    fields.Add("Loop", loop).Add("Length", length).Add("Tracks", tracks).Add("Events", events);
  }

  bool loop = false;
  std::optional<float> length;
  std::map<std::string, std::map<Property, Json>> tracks;
  std::vector<ClipEvent> events;
};

Clip ReadClip(const std::string& name, const Json& value, const FieldScope& scope) {
  const auto written = Fields::ReadValue<WrittenClip>(value, scope);
  Clip clip{.name = name, .loop = written.loop, .events = written.events};
  for (const auto& [path, properties] : written.tracks) {
    Node& node = scope.Resolve(path);
    for (const auto& [property, keys] : properties) {
      // GetProperty and SetProperty dereference the rectangle or component without a check, so a
      // track for a node that lacks it must stop here.
      ExpectField(HasProperty(node, property), "a node that has " + EnumName(property), path);
      clip.tracks.push_back({&node, property, ReadCurve(property, keys)});
      clip.length = std::max(clip.length, clip.tracks.back().curve->keys.back().time);
    }
  }
  for (const ClipEvent& event : clip.events) clip.length = std::max(clip.length, event.Time);
  // A written length wins even over later keys: with the last key at 1.5, a Length of 1 gives 1.
  clip.length = written.length.value_or(clip.length);
  return clip;
}

}  // namespace

const Clip* ClipSet::Find(std::string_view name) const {
  // The first of equal names wins. The result points into the vector, so it goes stale when the
  // clips are replaced.
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void FieldCodec<ClipSet>::Read(ClipSet& field, const Json& value, const FieldScope& scope) {
  if (value.is_string()) {
    field = BindModelClips(value, *scope.node);
    return;
  }
  ExpectField(value.is_object(), "a map of clips or a model's name", value);
  field.clips.clear();
  for (const auto& [name, clip] : value.items()) field.clips.push_back(ReadClip(name, clip, scope));
}

void FieldCodec<ClipSet>::Copy(ClipSet& field, const ClipSet& original,
                               const Counterparts& counterparts) {
  field = original;
  for (Clip& clip : field.clips) {
    for (Track& track : clip.tracks) track.node = counterparts.Of(track.node.Get());
    // The events are copied first, since the field would otherwise be its own original while it is
    // written.
    FieldCodec<decltype(clip.events)>::Copy(clip.events, std::vector(clip.events), counterparts);
  }
}

}  // namespace engine
