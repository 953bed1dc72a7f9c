#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A picture in memory. Row 0 is the bottom row.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {})
      : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  IVec2 Size() const { return {width_, height_}; }
  bool Empty() const { return pixels_.empty(); }

  Color32& At(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  const Color32& At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }

  /// Bilinear, with (0, 0) at the bottom left corner and (1, 1) at the top right; beyond them the
  /// picture repeats or its edge goes on. The picture must not be empty.
  Color Sample(Vec2 uv, bool repeat = false) const;
  /// Averages when shrinking and interpolates when growing; hidden colour does not bleed in.
  Bitmap Resized(int width, int height) const;
  /// The `size` pixels from `corner` upwards and rightwards; transparent beyond this picture.
  Bitmap Cropped(IVec2 corner, IVec2 size) const;
  /// Lays `picture` over this one with its bottom left corner at (x, y), clipped to this one.
  void Draw(const Bitmap& picture, int x, int y);
  /// Gives fully transparent texels the colour of visible ones up to `reach` texels away, so that
  /// filtering shows no dark fringe.
  void BleedColour(int reach = 4);

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
