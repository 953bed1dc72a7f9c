#pragma once

#include <span>
#include <vector>

#include "engine/painting/Footprint.h"

namespace engine {

/// What a dab lays down at each texel: a colour, with its strength as alpha. The textures are
/// prepared once, so an ink is worth keeping for as long as its recipe holds.
class Ink {
 public:
  /// Where the recipe's picture lies.
  enum class Placement {
    /// Over the dab, as a stamp.
    Dab,
    /// Repeated over the view's plane, where `SetTiling` says.
    Tiled,
    /// Over the whole painted texture, so that it stays put from dab to dab.
    Surface,
  };

  struct Recipe {
    /// White when null.
    TexturePtr picture;
    Placement placement = Placement::Dab;
    /// Its alpha is the dab's outline. Without one, or when it is the picture itself, a stamp fills
    /// its square and all else is a soft disc.
    TexturePtr shape;
    Color color;

    bool operator==(const Recipe&) const = default;
  };

  explicit Ink(const Recipe& recipe);

  const Recipe& GetRecipe() const { return recipe_; }
  /// Beyond this distance from the dab's middle, where places run from (0, 0) to (1, 1) over the
  /// dab, the ink has no strength.
  float Reach() const { return reach_; }
  /// From (x, y, 1) in the dab to repeats of a tiled picture.
  void SetTiling(const glm::mat3x2& dabToTiles) { dabToTiles_ = dabToTiles; }

  /// Fills `paint`, which is as long as the run; `size` is the painted texture's. Returns the part
  /// of `paint` that may have some strength and that it filled: the rest is to be taken as clear.
  std::span<Color32> Lay(const DabRun& run, IVec2 size, std::span<Color32> paint) const;
  /// Lays each of `runs`, which share no texel, as `Lay` does, into `paint`, which holds the rows
  /// of `area` one after another. What a run leaves unfilled keeps what it had. Each row's span in
  /// `laidInRow`, from its first texel to just before its last, grows to hold what was filled.
  void LayAll(std::span<const DabRun> runs, IVec2 size, const TexelArea& area,
              std::span<Color32> paint, std::span<IVec2> laidInRow) const;

 private:
  Recipe recipe_;
  /// The tinted picture, and for a stamp its ever smaller halves. Empty for a plain colour.
  std::vector<Bitmap> levels_;
  /// What repeats of a tiled picture, whose rows in `levels_` are a little longer.
  IVec2 tileSide_{0};
  /// Every texel of `levels_` has full alpha.
  bool opaque_ = false;
  /// Of a repeating picture at least 64 texels wide, which texels have some alpha: a bit for each,
  /// row after row, 64 to a word.
  std::vector<uint64_t> seen_;
  Color32 plain_;
  std::vector<uint8_t> outline_;
  /// Where `outline_` has some strength: the first and last column of each row and then of all
  /// rows, and the first and last row. The first is the greater where none has.
  std::vector<IVec2> columnsWithStrength_;
  IVec2 rowsWithStrength_;
  float reach_ = 0;
  glm::mat3x2 dabToTiles_{1};
};

}  // namespace engine
