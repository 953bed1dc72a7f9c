#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Unlit text in the plane z = 0 of a node in the world, readable from -z. Only line feeds break
/// it.
class Text3D : public Drawable {
 public:
  std::string text;
  /// The em, in the node's units.
  float size = 0.5f;
  Color color;
  /// The point of the text that lies on the node.
  Alignment alignment = Alignment::Centre;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  TextBlock block_;
};

}  // namespace engine
