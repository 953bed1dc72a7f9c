#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/render/Resources.h"

namespace engine {

/// The texels from `min` up to, but not including, `max`.
struct TexelArea {
  IVec2 min{0};
  IVec2 max{0};

  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  /// The smallest area that holds both.
  TexelArea Union(const TexelArea& other) const;
};

/// A picture that can be drawn, read and changed. It needs no graphics context: texels reach the
/// graphics device when they are first drawn.
class Texture {
 public:
  static TexturePtr Create(Bitmap pixels, std::string name = {});
  /// A texture of `size` whose PNG file is decoded on first use. A file that then turns out to be
  /// broken is logged and reads as `standIn`, or as transparent without one.
  static TexturePtr CreateLazy(std::filesystem::path file, IVec2 size, TexturePtr standIn = {});
  /// What a camera draws into. Its texels stay on the graphics device, so it cannot be read; see
  /// `Camera::Capture` for that.
  static TexturePtr CreateTarget(IVec2 size);

  /// In data, an image's name.
  static TexturePtr FromField(const nlohmann::ordered_json& value);

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  IVec2 Size() const { return size_; }
  bool IsTarget() const { return target_; }

  /// The reference holds until the texture is next drawn.
  const Bitmap& Pixels() const;
  /// Decodes those that still need it, side by side on several cores. A broken file is left for
  /// `Pixels` to report.
  static void DecodeAll(std::vector<const Texture*> textures);
  /// Starts decoding on another core when the texture is about to be drawn and takes longer to
  /// decode than a frame's share, as a backdrop does; its first use then waits for that instead.
  void DecodeAhead() const;
  /// Replaces every texel, and the size.
  void SetPixels(Bitmap pixels);
  /// The texels, for changing those in `area`; only they are sent to the graphics device again.
  /// The bitmap must keep its size.
  Bitmap& Edit(const TexelArea& area);

  /// True once the texture has been edited; such a texture is drawn without mipmaps.
  bool IsEdited() const { return edited_; }
  /// For the graphics device: what changed since it last asked.
  TexelArea TakeChanges();
  /// Frees texels that can be decoded again, also those decoded ahead; the graphics device does so
  /// once it holds a copy.
  void ReleaseDecoded();
  /// The same, except that a decoding still under way on another core is left for a later call:
  /// for the graphics device, which asks each time it draws the texture from an up-to-date copy.
  void ReleaseDecodedUnlessBusy();
  /// Whether decoded texels, or a decoding ahead, take memory.
  bool HoldsTexels() const { return !pixels_.Empty() || ahead_.valid(); }

  std::string name;
  /// Beyond its edges the picture repeats; otherwise its edge goes on.
  bool repeat = false;

 private:
  Texture() = default;

  bool AwaitsDecoding() const { return !file_.empty() && pixels_.Empty(); }
  /// Touches nothing but this texture, and logs nothing.
  void TryDecoding() const;

  IVec2 size_{0};
  /// Set while the texels are those of this file.
  std::filesystem::path file_;
  TexturePtr standIn_;
  mutable Bitmap pixels_;
  /// The decoded file, or nothing when it is broken; set while decoding ahead.
  mutable std::future<std::optional<Bitmap>> ahead_;
  TexelArea changes_;
  bool target_ = false;
  bool edited_ = false;
};

}  // namespace engine
