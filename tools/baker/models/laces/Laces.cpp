/*
 * Bakes each lace's model and icon, then two contact sheets that show all laces on a dressed
 * figure. BakeLaces loads the whole table before it writes anything, so a bad row stops it early.
 * Each output goes through the studio's ledger as a named job with its input files and the paths
 * it wrote.
 */
#include "baker/models/laces/Laces.h"

#include <algorithm>

#include "baker/common/Svg.h"
#include "baker/models/GltfWriter.h"
#include "baker/models/Studio.h"
#include "baker/models/laces/Lace.h"
#include "baker/models/preview/Icon.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/preview/Sheet.h"

namespace baker {
namespace {

constexpr int kColumns = 6;

/// The lace worn over the first design, close up; every lace gets another hair style.
engine::Bitmap Worn(const Studio& studio, const Lace& lace, int index, float yaw) {
  const Figure& figure = studio.GetFigure();
  const Pose& pose = figure.PoseAt("Idle", 0);
  std::vector<Part> parts = figure.Parts({.hairStyle = index % Figure::kHairStyles});
  for (const std::string& name : studio.wardrobe.Designs().front().pieces) {
    const garments::FinishedPiece& piece = studio.wardrobe.PieceNamed(name);
    parts.insert(parts.end(), piece.parts.begin(), piece.parts.end());
  }
  lace.PutOn(parts);
  // Frames the lace alone, in the wearer's pose, so the picture centres on it and not on the
  // figure.
  View view = Framing(lace.Build().parts, pose, {.size = {220, 220}, .yaw = yaw});
  // Widens the view to show some of the wearer, and at least .36 m of her: a span of .2 becomes
  // .24 and then .36, while .5 becomes .6.
  view.span = std::max(view.span * 1.2f, .36f);
  return Render(parts, pose, view);
}

std::vector<Path> WriteWornSheets(const Studio& studio, const std::vector<Lace>& laces) {
  std::vector<Path> written;
  // A yaw of -70 turns +x, her left side, towards the viewer.
  for (const auto& [name, yaw] : {std::pair{"laces-front", 0.f}, {"laces-side", -70.f}}) {
    // Sized beforehand so that each parallel job writes its own slot without a lock and the sheet
    // keeps the table's order.
    std::vector<engine::Bitmap> cells(laces.size());
    ParallelFor(laces.size(), [&](size_t i) { cells[i] = Worn(studio, laces[i], int(i), yaw); });
    written.push_back(WritePng(studio.folders.Sheet(name), ContactSheet(cells, kColumns)));
  }
  return written;
}

}  // namespace

void BakeLaces(Studio& studio) {
  const std::vector<Lace> laces = Lace::LoadAll(studio.folders.content);
  // The sheets depend on the figure, the garments and every lace, so the loop below must add all
  // lace sources before the last job runs.
  std::vector<Path> sheetInputs = studio.FigureInputs();
  std::ranges::copy(studio.wardrobe.Sources(), std::back_inserter(sheetInputs));
  for (const Lace& lace : laces) {
    std::ranges::copy(lace.Sources(), std::back_inserter(sheetInputs));
    studio.ledger.Run("lace " + lace.Name() + " " + lace.IconName(), lace.Sources(), [&] {
      return std::vector{WriteGlb(studio.ModelFile("laces", lace.Name()), lace.Build()),
                         WriteIcon(studio.folders.Image(lace.IconName()), lace.Icon())};
    });
  }
  studio.ledger.Run("lace sheets", sheetInputs, [&] { return WriteWornSheets(studio, laces); });
}

}  // namespace baker
