#pragma once

#include "baker/common/Bake.h"
#include "baker/models/Model.h"

namespace baker {

/// Who stands there. `character` is an ID from 1; the others are indices from 0.
struct Look {
  int character = 1;
  int skin = 0;
  int hairStyle = 0;
  int hairColour = 0;
};

/// The characters of content/models/figure/, sculpted once. Safe to share between threads.
class Figure {
 public:
  explicit Figure(const Path& folder);

  /// What is drawn of the undressed character; append a garment's parts to dress her.
  std::vector<Part> Parts(const Look& look) const;
  /// Throws when there is no clip of that name.
  const Pose& PoseAt(const std::string& clip, float seconds) const;

 private:
  Mesh body_;
  std::vector<Clip> clips_;
};

}  // namespace baker
