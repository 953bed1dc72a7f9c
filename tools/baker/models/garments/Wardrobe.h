#pragma once

#include <future>
#include <map>

#include "baker/common/Bake.h"
#include "baker/models/Model.h"

namespace baker::garments {

/// A piece as the game gets it.
struct FinishedPiece {
  /// "Front" and "Back", each with its fabric picture.
  std::vector<Part> parts;
  /// One for each part.
  std::vector<Picture> masks;
  vec3 sampleColour{1};
  float texelsPerMetre = 0;

  /// The parts painted all over as a player would, within their masks. `paint` gives the sRGB
  /// colour for a place on the pattern, in metres from its middle, y up.
  std::vector<Part> Painted(const std::function<vec3(vec2)>& paint) const;
};

struct Design {
  std::string id;
  std::string icon;
  /// Names such as "Skirt_1".
  std::vector<std::string> pieces;
};

/// Every piece and design of the content, each piece sewn on first use. Safe to share between
/// threads.
class Wardrobe {
 public:
  /// Throws when a design names a piece that has no file.
  explicit Wardrobe(const Path& content);

  const std::vector<Design>& Designs() const { return designs_; }
  /// Throws when there is no such design.
  const Design& DesignWithId(const std::string& id) const;

  std::vector<std::string> PieceNames() const;
  const FinishedPiece& PieceNamed(const std::string& name) const { return pieces_.at(name).get(); }
  Path SourceOf(const std::string& piece) const { return folder_ / (piece + ".yaml"); }
  /// The design table and every piece's file: the inputs of a job that may show any design.
  std::vector<Path> Sources() const;

 private:
  Path folder_;
  Path table_;
  std::map<std::string, std::shared_future<FinishedPiece>> pieces_;
  std::vector<Design> designs_;
};

}  // namespace baker::garments
