/*
 * Turns a table row into an outfit and an outfit into painted parts. Read looks up the row's IDs
 * among the brushes and laces loaded by the constructor, and gathers the files behind them as
 * sources. Dress then starts from the figure's parts, adds the design's pieces with each point
 * coloured by Print, and puts the laces on last.
 */
#include "baker/models/clients/Outfitter.h"

#include <algorithm>
#include <sstream>

#include "baker/models/Studio.h"
#include "engine/base/Png.h"

namespace baker {
namespace {

/// Metres of cloth to one repeat; larger than in the game, so that a small picture shows them.
constexpr float kPatternRepeat = .9f;
constexpr float kGlitterRepeat = .5f;
constexpr float kStampSpacing = .125f;
constexpr int kBrushTexels = 256;
constexpr int kStampTexels = 48;

// Empty text gives no words at all, which callers take as "no IDs". A separator at the end adds no
// empty word, but two in a row do: "1;2;" gives 1 and 2, "1;;2" gives an empty word between them.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

// Takes channels from 0 to 255 and ignores those after the third: "255,128,0" becomes about (1,
// .5, 0).
vec3 ReadColour(const Yaml& yaml) {
  const std::vector<std::string> channels = Split(yaml.As<std::string>(), ',');
  if (channels.size() < 3) yaml.Refuse("expected \"red,green,blue\"");
  return vec3(std::stof(channels[0]), std::stof(channels[1]), std::stof(channels[2])) / 255.f;
}

// No file gives an empty bitmap, which Over passes by, so a missing brush needs no case of its own
// in Print.
engine::Bitmap LoadBrush(const Path& file, int size) {
  if (file.empty()) return {};
  const auto image = engine::DecodePng(ReadText(file));
  if (!image) throw ContentError(file, "is not a picture");
  return image->bitmap.Resized(size, size);
}

vec3 Over(vec3 ground, const engine::Bitmap& brush, vec2 uv, bool repeat) {
  if (brush.Empty()) return ground;
  const vec4 colour = brush.Sample(uv, repeat).ToVec4();
  return glm::mix(ground, vec3(colour), colour.a);
}

/// An outfit's brushes, laid over each other on the sewing pattern.
class Print {
 public:
  explicit Print(const Outfit& outfit)
      : colour_(outfit.colour.value_or(vec3(1))),
        pattern_(LoadBrush(outfit.pattern, kBrushTexels)),
        stamp_(LoadBrush(outfit.stamp, kStampTexels)),
        glitter_(LoadBrush(outfit.glitter, kBrushTexels)) {}

  // Lays the layers from the bottom up: colour, pattern, stamp, glitter. The order matters, since
  // each one covers what lies below by its alpha.
  vec3 At(vec2 place, bool patterned) const {
    vec3 colour = patterned ? Over(colour_, pattern_, place / kPatternRepeat, true) : colour_;
    // The half added here centres a stamp on the origin. Each row of cells is then shifted by
    // another half cell, which staggers the stamps like bricks; after two rows the shift is a
    // whole cell and fract drops it.
    vec2 cell = place / kStampSpacing + .5f;
    cell.x += std::floor(cell.y) / 2;
    // Scaling by 1.25 leaves a gap around the stamp, which fills .1 m of a .125 m cell. At place
    // (.05, 0) cell.x is .9 and inStamp.x is .5, just where the gap begins.
    const vec2 inStamp = (glm::fract(cell) - .5f) * 1.25f;
    if (std::max(std::abs(inStamp.x), std::abs(inStamp.y)) < .5f) {
      colour = Over(colour, stamp_, inStamp + .5f, false);
    }
    return Over(colour, glitter_, place / kGlitterRepeat, true);
  }

 private:
  vec3 colour_;
  engine::Bitmap pattern_;
  engine::Bitmap stamp_;
  engine::Bitmap glitter_;
};

}  // namespace

Outfitter::Outfitter(const Studio& studio)
    : studio_(studio), laces_(Lace::LoadAll(studio.folders.content)) {
  const Yaml table = Yaml::Load(studio.folders.content / "tables/BrushConfig.yaml");
  // emplace keeps the first row of an ID and drops later ones.
  for (const Yaml& row : table.Items("all")) brushes_.emplace(row["ID"].As<std::string>(), row);
}

Outfit Outfitter::Plain(const std::string& design) const {
  Outfit outfit{.design = design};
  for (const std::string& piece : studio_.wardrobe.DesignWithId(design).pieces) {
    outfit.sources.push_back(studio_.wardrobe.SourceOf(piece));
  }
  return outfit;
}

Outfit Outfitter::Read(const Yaml& row) const {
  const auto ids = [&](const char* column) { return Split(row.Get<std::string>(column, ""), ';'); };
  // Gives null when the column is missing or empty. The pointer leads into brushes_, which is
  // filled in the constructor only, so it stays valid.
  const auto brush = [&](const char* column) -> const Yaml* {
    if (ids(column).empty()) return nullptr;
    const auto found = brushes_.find(ids(column).front());
    if (found == brushes_.end()) row[column].Refuse("there is no such brush");
    return &found->second;
  };
  Outfit outfit = Plain(row["ClothIDList"].As<std::string>());
  if (const Yaml* colour = brush("ColorIDList")) outfit.colour = ReadColour((*colour)["Color"]);
  for (const auto& [column, picture] : {std::pair{"ReplaceImageIDList", &outfit.pattern},
                                        {"ImageIDList", &outfit.stamp},
                                        {"ParticleIDList", &outfit.glitter}}) {
    // The picture also joins the sources, so that a job with this outfit has it among its inputs.
    if (const Yaml* found = brush(column)) {
      *picture = studio_.folders.Image((*found)["AlbedoTex"].As<std::string>());
      outfit.sources.push_back(*picture);
    }
  }
  for (const std::string& id : ids("BuffIDList")) {
    const auto lace = std::ranges::find(laces_, id, &Lace::Id);
    if (lace == laces_.end()) row["BuffIDList"].Refuse("there is no lace " + id);
    outfit.laces.push_back(*lace);
    std::ranges::copy(lace->Sources(), std::back_inserter(outfit.sources));
  }
  return outfit;
}

std::vector<Part> Outfitter::Dress(const Look& look, const Outfit& outfit) const {
  std::vector<Part> parts = studio_.GetFigure().Parts(look);
  const Print print(outfit);
  const std::vector<std::string>& pieces = studio_.wardrobe.DesignWithId(outfit.design).pieces;
  for (const std::string& name : pieces) {
    const auto paint = [&](vec2 place) {
      // The last piece of a design with several counts as the lower one; a single piece is split
      // at .1 on the sewing pattern. Without a colour the pattern goes everywhere.
      const bool lower = pieces.size() > 1 ? name == pieces.back() : place.y < .1f;
      return print.At(place, lower || !outfit.colour);
    };
    std::ranges::move(studio_.wardrobe.PieceNamed(name).Painted(paint), std::back_inserter(parts));
  }
  for (const Lace& lace : outfit.laces) lace.PutOn(parts);
  return parts;
}

}  // namespace baker
