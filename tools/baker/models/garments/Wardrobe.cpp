/*
 * Loads the design table and turns piece recipes into meshes and pictures for the game. The
 * constructor only queues Finish for each piece file and checks the table's piece names against
 * that queue; a piece is sewn when PieceNamed first asks for it. Painted lays colour over copies
 * of the fabric pictures, using the masks that Finish stored in the same order as the parts.
 */
#include "baker/models/garments/Wardrobe.h"

#include <algorithm>
#include <sstream>

#include "baker/common/Yaml.h"
#include "baker/models/garments/PanelPictures.h"
#include "core/types/ClothSubType.h"

namespace baker::garments {
namespace {

constexpr float kHemDepth = 0.004f;
/// The fabric picture already has the folds in grey, so the vertices add only a little violet.
constexpr vec3 kShadeTint(0.5f, 0.7f, 0.2f);

FinishedPiece Finish(const Path& source) {
  const PieceRecipe recipe = LoadPieceRecipe(source);
  const Piece piece = SewPiece(recipe);
  FinishedPiece finished{.sampleColour = recipe.sampleColour,
                         .texelsPerMetre = piece.texelsPerMetre};
  for (size_t side = 0; side < kSideCount; ++side) {
    Mesh mesh;
    for (const Mesh& part : piece.panels[side].parts) mesh.Append(part);
    TurnHems(mesh, kHemDepth);
    for (Vertex& vertex : mesh.vertices) {
      // From texels to the range 0 to 1: 256 becomes 0.5.
      vertex.uv /= kPatternSize;
      // Scales the darkness, not the colour: a grey of 0.9 becomes (0.95, 0.93, 0.98).
      vertex.colour = 1.f - (1.f - vertex.colour) * kShadeTint;
    }

    const std::string name = recipe.name + (side == 0 ? "_a" : "_b");
    PanelPictures pictures = DrawPanel(recipe, piece, side);
    const Picture fabric{name + "_V", std::make_shared<engine::Bitmap>(std::move(pictures.fabric))};
    finished.parts.push_back({side == 0 ? "Front" : "Back",
                              std::move(mesh),
                              {.name = name, .picture = fabric, .doubleSided = true}});
    finished.masks.push_back(
        {name + "_M", std::make_shared<engine::Bitmap>(std::move(pictures.mask))});
  }
  return finished;
}

/// "15-1;..." becomes "Skirt_1", ...
std::vector<std::string> ReadPieceNames(const Yaml& clothList) {
  std::vector<std::string> names;
  std::istringstream entries(clothList.As<std::string>());
  int subType = 0;
  // The number stops at the dash, which get() takes, and the ID runs to the semicolon or the end.
  for (std::string id;
       entries >> subType && entries.get() == '-' && std::getline(entries, id, ';');)
    names.push_back(std::string(engine::EnumName(ClothSubType(subType))) + "_" + id);
  // The loop ends on a failed read, so eof has to tell the end of the list from a stray character:
  // "15-1;x" is refused, while "15-1;" passes.
  if (names.empty() || !entries.eof()) clothList.Refuse("is not a list of <sub type>-<piece ID>");
  return names;
}

}  // namespace

std::vector<Part> FinishedPiece::Painted(const std::function<vec3(vec2)>& paint) const {
  std::vector<Part> painted = parts;
  for (size_t side = 0; side < parts.size(); ++side) {
    // A copy of the pixels, since `painted` still shares its bitmaps with `parts`.
    engine::Bitmap picture = *parts[side].material.picture.bitmap;
    for (int y = 0; y < kPatternSize; ++y)
      for (int x = 0; x < kPatternSize; ++x) {
        // Mask alpha is the share of paint let through: at 51, a fifth, pure blue tints the fabric
        // by (0.8, 0.8, 1).
        const float open = masks[side].bitmap->At(x, y).a / 255.f;
        if (open == 0) continue;
        const vec3 colour =
            glm::mix(vec3(1), paint((vec2(x, y) - kPatternSize / 2.f) / texelsPerMetre), open);
        picture.At(x, y) =
            (engine::Color::From(picture.At(x, y)) * engine::Color::From(vec4(colour, 1))).To32();
      }
    painted[side].material.picture.bitmap = std::make_shared<engine::Bitmap>(std::move(picture));
  }
  return painted;
}

Wardrobe::Wardrobe(const Path& content)
    : folder_(content / "models/pieces"), table_(content / "tables/ClothConfig.yaml") {
  // Deferred, so Finish runs inside the first get() on that piece, in the calling thread, while
  // other callers wait. What it throws surfaces there, not in this constructor.
  for (const Path& file : ListFiles(folder_, ".yaml"))
    pieces_[file.stem()] = std::async(std::launch::deferred, Finish, file);
  for (const Yaml& row : Yaml::Load(table_)["all"].Items()) {
    designs_.push_back({row["ID"].As<std::string>(), row["UIImage"].As<std::string>(),
                        ReadPieceNames(row["ClothList"])});
    for (const std::string& piece : designs_.back().pieces)
      if (!pieces_.contains(piece)) row.Refuse("there is no " + SourceOf(piece).string());
  }
}

const Design& Wardrobe::DesignWithId(const std::string& id) const {
  const auto found = std::ranges::find(designs_, id, &Design::id);
  if (found == designs_.end()) throw ContentError(table_, "has no design " + id);
  return *found;
}

std::vector<std::string> Wardrobe::PieceNames() const {
  std::vector<std::string> names;
  for (const auto& entry : pieces_) names.push_back(entry.first);
  return names;
}

std::vector<Path> Wardrobe::Sources() const {
  std::vector<Path> sources{table_};
  // Uses only the keys, so listing the sources sews nothing.
  for (const auto& entry : pieces_) sources.push_back(SourceOf(entry.first));
  return sources;
}

}  // namespace baker::garments
