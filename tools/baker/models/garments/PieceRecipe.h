#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <variant>

#include "baker/models/garments/Drawing.h"
#include "baker/models/garments/Profile.h"

namespace baker::garments {

/// Arrays with one entry per panel hold the front first, then the back.
inline constexpr size_t kSideCount = 2;

/// Cloth that follows the body, with optional room added around torso, legs and arms.
struct ShellRecipe {
  /// By height: the gap between skin and cloth.
  Profile ease;
  /// By height: half width, half depth and z of the centre of a tube around the torso.
  Profile torso;
  /// By height: half width, half depth and x of the centre of a tube around each leg.
  Profile legs;
  /// By distance from the shoulder: the radius of the sleeve, which ends at the last key.
  Profile sleeves;
  /// Leaves the right arm bare.
  bool oneSleeve = false;
  /// Depth of the folds in sleeves and legs, as a share of the room that they add.
  float gathers = 0;
};

/// Cloth that hangs around both legs: a skirt, a tier of one, or a peplum.
struct DrapeRecipe {
  float top = 0;
  /// The least gap between skin and cloth.
  float ease = 0;
  /// By degrees around the body, 0 in front and 90 at +x: the height of the hem. Mirrored when
  /// no key is negative.
  Profile hem;
  /// By height: half width, half depth and depth of the folds.
  Profile flare;
  int folds = 0;
  /// Pressed pleats in place of soft folds.
  bool pleated = false;
  /// How far the hem rises between two folds.
  float scallop = 0;
};

/// The shape and the needlework of one side of a part, drawn on the front view.
struct SideRecipe {
  /// The cloth that is kept; all of it when empty.
  std::vector<Polyline> outline;
  std::vector<Polyline> seams;
  std::vector<Polyline> stitches;
  /// Edges that cast a shadow: collars, lapels, pockets.
  std::vector<Polyline> flaps;
  /// White tape that takes no paint.
  std::vector<Polyline> ribbons;
  /// A button on every point.
  std::vector<Polyline> buttons;
};

struct PartRecipe {
  std::variant<ShellRecipe, DrapeRecipe> form;
  std::array<SideRecipe, kSideCount> sides;
  /// Width of the white binding along the free edges, which takes no paint.
  float binding = 0;
};

/// A file of content/models/pieces/, in metres. docs/content.md describes the format.
struct PieceRecipe {
  std::string name;
  /// The sRGB colour that icons and contact sheets show the piece in.
  vec3 sampleColour{1};
  /// From the top down, as they lie on the pattern.
  std::vector<PartRecipe> parts;
};

/// Throws, naming the file, when it is malformed or has an unknown key.
PieceRecipe LoadPieceRecipe(const std::filesystem::path& file);

}  // namespace baker::garments
