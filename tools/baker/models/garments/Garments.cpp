/*
 * Bakes garment outputs as named jobs on the studio's ledger. Each job gives its name, its source
 * paths and a callback that draws, writes the files and returns their paths. BakeGarments starts
 * with the pieces, then does the design icons, the sub type buttons one after another, and finally
 * the contact sheets, which draw on the whole wardrobe.
 */
#include "baker/models/garments/Garments.h"

#include <algorithm>

#include "baker/common/Svg.h"
#include "baker/models/GltfWriter.h"
#include "baker/models/Studio.h"
#include "baker/models/garments/Showroom.h"
#include "baker/models/preview/Icon.h"
#include "core/types/ClothSubType.h"

namespace baker {
namespace {

using namespace garments;

void BakePiece(Studio& studio, const std::string& name) {
  studio.ledger.Run("piece " + name, {studio.wardrobe.SourceOf(name)}, [&] {
    const FinishedPiece& piece = studio.wardrobe.PieceNamed(name);
    std::vector written{WriteGlb(studio.ModelFile("pieces", name), {.parts = piece.parts})};
    // Entry i of masks belongs to part i, so there must be at least as many masks as parts.
    for (size_t side = 0; side < piece.parts.size(); ++side)
      for (const Picture& picture : {piece.parts[side].material.picture, piece.masks[side]})
        written.push_back(WritePng(studio.folders.Image(picture.name), *picture.bitmap));
    return written;
  });
}

void BakeIcon(Studio& studio, const std::string& name, const std::vector<std::string>& pieces,
              int size = kIconSize) {
  std::vector<Path> inputs;
  // An icon can show several pieces, so the source of each one counts as an input.
  for (const std::string& piece : pieces) inputs.push_back(studio.wardrobe.SourceOf(piece));
  studio.ledger.Run("icon " + name, inputs, [&] {
    return std::vector{
        WriteIcon(studio.folders.Image(name), DrawIcon(studio.wardrobe, pieces, size))};
  });
}

/// A sub type's button shows the first piece of that kind in the design table.
void BakeSubTypeIcon(Studio& studio, ClothSubType subType) {
  const std::string name(engine::EnumName(subType));
  // The underscore makes the whole sub type name match, not just the start of a longer one. The
  // first hit ends both loops, and a sub type without one gets no icon.
  for (const Design& design : studio.wardrobe.Designs())
    for (const std::string& piece : design.pieces)
      if (piece.starts_with(name + "_")) return BakeIcon(studio, name + "_BtnImage", {piece});
}

void BakeSheets(Studio& studio) {
  std::vector<Path> inputs = studio.FigureInputs();
  std::ranges::copy(studio.wardrobe.Sources(), std::back_inserter(inputs));
  studio.ledger.Run("garment sheets", inputs, [&] {
    std::vector<Path> written;
    for (const auto& [name, sheet] : DrawSheets(studio.wardrobe, studio.GetFigure()))
      written.push_back(WritePng(studio.folders.Sheet(name), sheet));
    return written;
  });
}

}  // namespace

void BakeGarments(Studio& studio) {
  const std::vector<std::string> pieces = studio.wardrobe.PieceNames();
  ParallelFor(pieces.size(), [&](size_t i) { BakePiece(studio, pieces[i]); });
  const std::vector<Design>& designs = studio.wardrobe.Designs();
  // Icon names must differ between designs, as the name alone decides which file a job writes.
  ParallelFor(designs.size(), [&](size_t i) {
    BakeIcon(studio, designs[i].icon, designs[i].pieces);
    // The reward screen shows it large.
    BakeIcon(studio, designs[i].icon + "_R", designs[i].pieces, 2 * kIconSize);
  });
  for (const ClothSubType subType : kClothSubTypes) BakeSubTypeIcon(studio, subType);
  BakeSheets(studio);
}

}  // namespace baker
