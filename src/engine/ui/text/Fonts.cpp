/*
 * Finds installed bold fonts through Fontconfig, opens them with FreeType for drawing and HarfBuzz
 * for shaping, and picks a face for each character. FaceFor tries the main family first and then
 * the one of the current region, opening each through its slot on first use. Rasterize turns a
 * glyph's outline into coverage bytes, fattened on request. The single Fonts object owns the
 * FreeType library, which has to outlive the faces opened from it.
 */
#include "engine/ui/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kMainFamily = "Comfortaa";
// In the order of CjkRegion, whose value is the index here and into the slots.
constexpr std::array kRegionalFamilies = {"Noto Sans CJK SC", "Noto Sans CJK TC",
                                          "Noto Sans CJK JP", "Noto Sans CJK KR"};

// The deleter's type calls the C library's own release function, so early returns free everything.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> FindBold(const std::string& family) {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, "Bold", nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  // Listing returns only fonts that fit the pattern, whereas Fontconfig's matching would offer a
  // substitute for a missing family.
  const Owned<FcFontSet, FcFontSetDestroy> found(
      FcFontList(config.get(), wanted.get(), fields.get()));
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    return std::nullopt;
  }
  // Copies the path, which belongs to the font set and goes away with it on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  // One file can hold several faces. If the lookup fails, the index stays 0, the first face.
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  return file;
}

/// FreeType counts in 64ths of a pixel.
long ToFixed(float pixels) { return std::lround(pixels * 64); }

void Fatten(FT_Library library, FT_Glyph& glyph, float spread) {
  FT_Stroker stroker = nullptr;
  // FreeType returns nonzero for failure; the glyph then stays as it was.
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border only, and replaces the glyph with it, freeing the old outline.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::OpenBold(FT_LibraryRec_* library, const std::string& family) {
  const auto file = FindBold(family);
  FT_Face face = nullptr;
  if (!file || FT_New_Face(library, file->path.c_str(), file->index, &face)) {
    LogError("The font \"{} Bold\" is not installed", family);
    return nullptr;
  }
  // HarfBuzz objects count references: the font keeps the face and the face keeps the blob, so the
  // local handles may go at the end.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file->index));
  return std::make_unique<FontFace>(face, hb_font_create(tables.get()));
}

FontFace::FontFace(FT_FaceRec_* face, hb_font_t* shaper) : face_(face), shaper_(shaper) {}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

// FreeType gives index 0 for a character that the font lacks.
bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

float FontFace::UnitsPerEm() const { return face_->units_per_EM; }

GlyphPicture FontFace::Rasterize(uint32_t glyph, float size, float shift, float spread) const {
  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is a pixel, so `size` is the em in pixels.
  if (FT_Set_Char_Size(face_, 0, ToFixed(size), 72, 72) ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->glyph, &shape)) {
    return {};
  }
  if (spread > 0) Fatten(face_->glyph->library, shape, spread);

  GlyphPicture picture;
  FT_Vector origin{ToFixed(shift), 0};
  // The shift moves the outline before it is drawn, which keeps fractions of a pixel. On success
  // the bitmap replaces the outline in `shape`; on failure the outline stays, so one release below
  // serves both cases.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true)) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    picture.size = {drawn.bitmap.width, drawn.bitmap.rows};
    // FreeType gives the top edge above the baseline: a top of 10 with 12 rows puts the bottom at
    // -2.
    picture.offset = {drawn.left, drawn.top - picture.size.y};
    // FreeType's rows start at the top here, so they are read backwards. Rows lie `pitch` bytes
    // apart, which can be more than the width.
    for (int row = picture.size.y - 1; row >= 0; --row) {
      std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, picture.size.x,
                  std::back_inserter(picture.coverage));
    }
  }
  FT_Done_Glyph(shape);
  return picture;
}

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() { Require(!FT_Init_FreeType(&library_), "FreeType did not start"); }

Fonts::~Fonts() {
  // The faces must go first: closing the library frees any still open, and their destructors would
  // then free them again.
  main_ = {};
  regional_ = {};
  FT_Done_FreeType(library_);
}

const FontFace* Fonts::Open(Slot& slot, const char* family) {
  // A failed attempt is remembered too, so a missing font is searched for and logged just once.
  if (!slot.tried) slot = {true, FontFace::OpenBold(library_, family)};
  return slot.face.get();
}

const FontFace* Fonts::FaceFor(char32_t character) {
  const FontFace* face = Open(main_, kMainFamily);
  if (face && face->Has(character)) return face;
  // Read at each call, so a new region takes effect at the next lookup, while faces of earlier
  // regions stay open.
  const auto region = static_cast<size_t>(region_);
  face = Open(regional_[region], kRegionalFamilies[region]);
  return face && face->Has(character) ? face : nullptr;
}

}  // namespace engine
