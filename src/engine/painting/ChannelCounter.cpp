/*
 * Measures how much of a painted texture has reached a threshold, by going over its current pixels
 * afresh at each call. Counts and Total together give the covered share.
 */
#include "engine/painting/ChannelCounter.h"

#include "engine/painting/PaintableTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<ChannelCounter*> ChannelCounter::All() {
  std::vector<ChannelCounter*> counters;
  for (const Node* node : Scene::Current().Nodes()) {
    for (ChannelCounter* counter : node->GetAll<ChannelCounter>()) {
      if (counter->IsRunning()) counters.push_back(counter);
    }
  }
  return counters;
}

glm::ivec4 ChannelCounter::Counts() const {
  glm::ivec4 counts(0);
  if (!watched) return counts;
  for (Color32 texel : watched->Current()->Pixels().Pixels()) {
    // Each comparison adds 0 or 1 to its own channel: at a threshold of 0.5, a texel of (1, 0.4,
    // 0.5, 0) adds (1, 0, 1, 0).
    counts += glm::greaterThanEqual(Color::From(texel).ToVec4(), Vec4(threshold));
  }
  return counts;
}

int ChannelCounter::Total() const {
  return watched ? watched->Current()->Width() * watched->Current()->Height() : 0;
}

void ChannelCounter::Describe(Fields& fields) {
  fields.Add("Watched", watched).Add("Threshold", threshold);
}

}  // namespace engine
