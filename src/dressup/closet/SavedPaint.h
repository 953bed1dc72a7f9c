#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}
struct ClothSplitData;

/// Shows a saved design's paint on the garment piece that carries it. It uses materials of its own,
/// so that the piece can go back to the pool just as it came.
class SavedPaint : public engine::Component {
 public:
  /// Without a design, and where its picture is missing or damaged, a part shows bare fabric.
  void Show(const ClothSplitData& record, const std::optional<std::string>& clothIndex);
  /// Gives the piece its own materials back.
  void Remove();

 private:
  std::vector<std::pair<engine::Handle<engine::Renderer>, engine::MaterialPtr>> ownMaterials;
};
