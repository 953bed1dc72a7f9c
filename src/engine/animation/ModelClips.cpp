/*
 * Converts a loaded model's animation channels into the same clips and curves that templates give,
 * matching the model's nodes to the scene's by name.
 */
#include "engine/animation/ModelClips.h"

#include <algorithm>

#include "engine/render/Model.h"

namespace engine {
namespace {

Property PropertyOf(const ModelChannel& channel) {
  if (channel.property == ModelChannel::Property::Position) return Property::Position;
  return channel.property == ModelChannel::Property::Scale ? Property::Scale
                                                           : Property::Orientation;
}

std::shared_ptr<const Curve> CurveOf(const ModelChannel& channel) {
  auto curve = std::make_shared<Curve>();
  // This flag makes Interpolate use slerp; a plain mix would blend the quaternion's four numbers
  // one by one.
  curve->isRotation = PropertyOf(channel) == Property::Orientation;
  const Ease ease = channel.stepped ? Ease::Step : Ease::Linear;
  for (size_t i = 0; i < channel.times.size(); ++i) {
    curve->keys.push_back({channel.times[i], channel.values[i], ease});
  }
  return curve;
}

}  // namespace

ClipSet BindModelClips(const std::string& model, Node& root) {
  const auto source = Model::Load(model);
  ExpectField(source != nullptr, "a known model", model);
  std::map<std::string_view, Node*> nodes;
  // emplace keeps an entry that is already there, so of two nodes with one name the earlier in
  // Subtree's order is driven.
  for (Node* node : root.Subtree()) nodes.emplace(node->Name(), node);

  ClipSet set;
  for (const ModelClip& raw : source->clips) {
    Clip& clip = set.clips.emplace_back(Clip{.name = raw.name, .loop = raw.loop});
    for (const ModelChannel& channel : raw.channels) {
      // This comes before the node is looked up, so a channel without a node still counts towards
      // the clip's length. It needs at least one time in the channel.
      clip.length = std::max(clip.length, channel.times.back());
      const auto node = nodes.find(source->nodes[channel.node].name);
      if (node == nodes.end()) continue;
      clip.tracks.push_back({node->second, PropertyOf(channel), CurveOf(channel)});
    }
  }
  return set;
}

}  // namespace engine
