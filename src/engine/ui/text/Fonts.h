#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// Chinese, Japanese and Korean share characters but draw them differently.
enum class CjkRegion { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

/// The ink of one glyph: one coverage byte a pixel, bottom row first.
struct GlyphPicture {
  IVec2 size{0};
  /// Of the bottom left corner from the pen, in pixels.
  IVec2 offset{0};
  std::vector<uint8_t> coverage;
};

/// One installed typeface.
class FontFace {
 public:
  /// Null, with an error in the log, when the family's bold face is not installed.
  static std::unique_ptr<FontFace> OpenBold(FT_LibraryRec_* library, const std::string& family);
  FontFace(FT_FaceRec_* face, hb_font_t* shaper);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Has(char32_t character) const;
  /// Shapes in font units, `UnitsPerEm` to the em.
  hb_font_t* Shaper() const { return shaper_; }
  float UnitsPerEm() const;
  /// Draws the glyph with an em of `size`, moved right by `shift` and fattened all round by
  /// `spread`, all in pixels.
  GlyphPicture Rasterize(uint32_t glyph, float size, float shift, float spread) const;

 private:
  FT_FaceRec_* face_;
  hb_font_t* shaper_;
};

/// The typefaces of all text: Comfortaa, and Noto Sans CJK for what it lacks. Each is opened when
/// it is first needed.
class Fonts {
 public:
  static Fonts& Get();
  ~Fonts();

  CjkRegion Region() const { return region_; }
  /// Texts on screen follow by themselves.
  void SetRegion(CjkRegion region) { region_ = region; }

  /// Null when no face has the character.
  const FontFace* FaceFor(char32_t character);

 private:
  struct Slot {
    bool tried = false;
    std::unique_ptr<FontFace> face;
  };

  Fonts();
  const FontFace* Open(Slot& slot, const char* family);

  FT_LibraryRec_* library_ = nullptr;
  Slot main_;
  std::array<Slot, 4> regional_;
  CjkRegion region_ = CjkRegion::SimplifiedChinese;
};

}  // namespace engine
