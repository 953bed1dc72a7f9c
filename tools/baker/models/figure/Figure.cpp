#include "baker/models/figure/Figure.h"

#include <algorithm>

#include "baker/models/figure/Body.h"

namespace baker {

Figure::Figure(const Path& folder)
    : body_(body::BuildMesh()), clips_(LoadClips(folder / "clips.yaml", folder / "stances.yaml")) {}

std::vector<Part> Figure::Parts(const Look&) const {
  return {{"BodySkin", body_, {"Body0", Shader::Skin, {.98f, .85f, .77f}}}};
}

const Pose& Figure::PoseAt(const std::string& clip, float seconds) const {
  const auto found = std::ranges::find(clips_, clip, &Clip::name);
  if (found == clips_.end()) throw ContentError("clips.yaml", "no clip is named " + clip);
  return found->At(seconds);
}

}  // namespace baker
