#pragma once

#include <map>

#include "baker/common/Yaml.h"
#include "baker/models/figure/Figure.h"
#include "baker/models/laces/Lace.h"

namespace baker {

class Studio;

/// The items that a client asks for or a rival wears, read from the columns of a wish's row.
/// An empty path stands for no brush of that kind.
struct Outfit {
  std::string design;
  std::optional<vec3> colour;
  Path pattern;
  Path stamp;
  Path glitter;
  std::vector<Lace> laces;
  /// Every file that its look depends on, besides the figure's.
  std::vector<Path> sources;
};

/// Dresses the figure as a player would who followed a wish.
class Outfitter {
 public:
  explicit Outfitter(const Studio& studio);

  /// Refuses an ID that its table lacks. Of several brushes of one kind, the first counts.
  Outfit Read(const Yaml& row) const;
  /// The design alone, unpainted.
  Outfit Plain(const std::string& design) const;
  /// With a colour and a pattern, the pattern goes on the lower part.
  std::vector<Part> Dress(const Look& look, const Outfit& outfit) const;

 private:
  const Studio& studio_;
  std::map<std::string, Yaml> brushes_;
  std::vector<Lace> laces_;
};

}  // namespace baker
