/*
 * Turns UTF-8 into glyphs with advances, offsets and line breaks, all measured in ems. Decode
 * splits the text into characters and picks a face for each, MarkBreaks notes where lines may end,
 * and ShapeText cuts the result into runs of one face that ShapeRun hands to HarfBuzz. Indices
 * into the character list tie each glyph back to its source, so the code list and the character
 * list must stay parallel.
 */
#include "engine/ui/text/TextShaping.h"

#include <hb.h>
#include <linebreak.h>

#include <memory>

#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

// The gap left for a character that no face has, in ems: 19.2 units at size 32.
constexpr float kMissingAdvance = 0.6f;

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

Buffer MakeBuffer() { return {hb_buffer_create(), hb_buffer_destroy}; }

struct Character {
  char32_t code;
  /// Its bytes in the text.
  size_t begin, end;
  // Null for control characters and for those that no font has; ShapeText tells the two apart by
  // the code.
  const FontFace* face;
  LineBreak breakAfter = LineBreak::Never;
};

bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
// Control characters count as blank, but a no-break space does not.
bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }

std::vector<Character> Decode(std::string_view utf8) {
  const Buffer buffer = MakeBuffer();
  // HarfBuzz serves only as a decoder here. Each cluster is the byte offset at which a character
  // starts, and malformed bytes become a replacement character.
  hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  std::vector<Character> characters;
  for (unsigned i = 0; i < count; ++i) {
    const char32_t code = infos[i].codepoint;
    // A character ends where the next begins: in "é1" the clusters are 0 and 2, which gives the
    // ranges 0 to 2 and 2 to 3.
    characters.push_back({code, infos[i].cluster,
                          i + 1 < count ? infos[i + 1].cluster : utf8.size(),
                          code < U' ' ? nullptr : Fonts::Get().FaceFor(code)});
  }
  return characters;
}

void MarkBreaks(const std::vector<uint32_t>& codes, std::vector<Character>& characters) {
  std::string marks(codes.size(), 0);
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, marks.data());
  // A mark tells what may happen after its character. The last one keeps Never, as the line ends
  // there anyway.
  for (size_t i = 0; i + 1 < codes.size(); ++i) {
    // Korean reads best broken between words, though the standard allows any syllable.
    const bool insideWord = !IsBlank(codes[i]) && IsHangul(codes[i + 1]);
    if (marks[i] == LINEBREAK_MUSTBREAK) characters[i].breakAfter = LineBreak::Forced;
    if (marks[i] == LINEBREAK_ALLOWBREAK && !insideWord) {
      characters[i].breakAfter = LineBreak::Allowed;
    }
  }
}

/// Shapes the characters from `begin` to `end`, which share a face.
void ShapeRun(const std::vector<uint32_t>& codes, const std::vector<Character>& characters,
              size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) {
  const FontFace& face = *characters[begin].face;
  const Buffer buffer = MakeBuffer();
  // The whole text goes in as context, with only this run to be shaped. Clusters therefore index
  // the full character list, not the run.
  hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), begin,
                      static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Without a language, the face's own regional forms hold whatever the user's locale is.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script, so direction and language must be set
  // before it.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face.Shaper(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = face.UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    const size_t first = infos[i].cluster;
    // When characters 4 and 5 merge into one glyph and the next cluster is 6, the glyph takes the
    // break after character 5. When one character gives several glyphs, only the last carries its
    // break, so no line splits them.
    const size_t next = i + 1 < count ? infos[i + 1].cluster : end;
    glyphs.push_back({&face, infos[i].codepoint, places[i].x_advance / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em, IsBlank(codes[first]),
                      next > first ? characters[next - 1].breakAfter : LineBreak::Never});
  }
}

}  // namespace

ShapedText ShapeText(std::string_view utf8) {
  if (utf8.empty()) return {};
  std::vector<Character> characters = Decode(utf8);
  std::vector<uint32_t> codes;
  for (const Character& character : characters) codes.push_back(character.code);
  MarkBreaks(codes, characters);

  ShapedText text;
  for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
    const Character& first = characters[begin];
    end = begin + 1;
    if (first.face) {
      while (end < characters.size() && characters[end].face == first.face) ++end;
      ShapeRun(codes, characters, begin, end, text.glyphs);
      continue;
    }
    const bool control = first.code < U' ';
    // A character is added each time it occurs, so repeats stay in the list.
    if (!control) text.missing += utf8.substr(first.begin, first.end - first.begin);
    // A control character still yields a glyph, without width, because a line feed's forced break
    // has to reach the layout.
    text.glyphs.push_back({.advance = control ? 0 : kMissingAdvance,
                           .blank = control,
                           .breakAfter = first.breakAfter});
  }
  return text;
}

}  // namespace engine
