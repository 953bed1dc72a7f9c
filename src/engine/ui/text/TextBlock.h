#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Resources.h"
#include "engine/ui/graphics/Quads.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class DrawList;

struct TextPaint {
  Color color;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0};
};

/// A text in a box. It keeps its shaping, its lines and its quads, and redoes each only when
/// something that it depends on has changed.
class TextBlock {
 public:
  void Set(const std::string& text, const TextStyle& style, const Rect& box, Alignment alignment);

  const ShapedText& Shaped() const { return shaped_; }
  const TextLayout& Layout();
  /// The room that the text takes at its full size when it may be `width` wide.
  Vec2 Measure(float width);
  /// The middle of the place where a further character would begin.
  Vec2 EndPoint();

  /// Glyphs are drawn for `pixelsPerUnit`, so they are sharpest when shown at that scale.
  void Draw(DrawList& list, const TextPaint& paint, float pixelsPerUnit, const Mat4& toWorld);

 private:
  /// The atlas owns its pages, so a text that lies hidden keeps none of them from being freed.
  struct Batch {
    std::weak_ptr<Texture> page;
    std::vector<Quad> quads;
  };
  /// The glyphs at one scale, fattened by `spread`.
  struct Ink {
    float pixelsPerUnit = 0;
    float spread = 0;
    std::vector<Batch> batches;

    /// True once the atlas has started afresh since these glyphs were found.
    bool Stale() const;
  };
  struct Measurement {
    float width;
    Vec2 extent;
  };

  void Refresh(Ink& ink, float pixelsPerUnit, float spread);
  void Find(Ink& ink);

  std::string text_;
  CjkRegion region_{};
  TextStyle style_;
  Rect box_;
  Alignment alignment_{};

  ShapedText shaped_;
  std::optional<TextLayout> layout_;
  std::vector<Measurement> measurements_;
  Ink fill_, outline_;
};

}  // namespace engine
