#pragma once

#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

/// Other base images for the renderer on its node, of which each new garment draws one when
/// painting flat.
class ClothSkinComponent : public engine::Component {
 public:
  /// Null when there are none.
  engine::TexturePtr RandomMainTexture() const;
  void Describe(engine::Fields& fields) override;

  std::vector<engine::TexturePtr> TexList;
};
