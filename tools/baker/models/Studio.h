#pragma once

#include <future>

#include "baker/common/Ledger.h"
#include "baker/models/figure/Figure.h"
#include "baker/models/garments/Wardrobe.h"

namespace baker {

/// What the jobs of the model bake share. Safe to use from several threads.
class Studio {
 public:
  explicit Studio(const Folders& folders);

  const Folders& folders;
  Ledger ledger;
  const garments::Wardrobe wardrobe;

  /// A file or folder below content/models/.
  Path Source(const std::string& name) const { return folders.content / "models" / name; }
  /// Where the model of that kind ("characters", "pieces", "laces", "props") and name goes.
  Path ModelFile(const std::string& kind, const std::string& name) const;

  /// Sculpted on first use, so ask for it inside a job only.
  const Figure& GetFigure() const { return figure_.get(); }
  /// Every source of the figure and of the given folders below content/models/: a job's inputs.
  std::vector<Path> FigureInputs(std::initializer_list<std::string> others = {}) const;

 private:
  std::shared_future<Figure> figure_;
};

}  // namespace baker
