/*
 * Draws sheets of the baked pictures, one for each entry of a fixed list of layouts. A layout
 * picks a table, the column that names the pictures and the rows to show, and the sheets are drawn
 * in parallel. Pictures are decoded from disk, scaled to the layout's cell and pasted into a grid,
 * so they must be baked before this runs.
 */
#include "baker/pictures/ContactSheets.h"

#include <array>

#include "baker/common/Svg.h"
#include "baker/common/Yaml.h"

namespace baker {
namespace {

struct SheetLayout {
  const char* name;
  const char* table;
  const char* column;
  /// The StepSubType of the rows to show; 0 for all rows.
  int kind;
  engine::IVec2 cell;
  int columns;
};

constexpr std::array<SheetLayout, 5> kSheets{{
    {"brush_icons", "BrushConfig", "UIImage", 0, {112, 112}, 12},
    {"brush_stamps", "BrushConfig", "AlbedoTex", 11, {192, 192}, 7},
    {"brush_patterns", "BrushConfig", "AlbedoTex", 12, {384, 384}, 6},
    {"brush_glitters", "BrushConfig", "AlbedoTex", 13, {320, 320}, 5},
    {"backgrounds", "MapConfig", "Map", 0, {320, 560}, 6},
}};
constexpr int kGap = 8;
constexpr engine::Color32 kPaper{150, 128, 168, 255};

engine::Bitmap DrawCell(const Path& file, engine::IVec2 size) {
  const engine::PngImage image = engine::DecodePng(ReadText(file)).value();
  // A picture that wraps fills a 192 x 192 cell with four tiles of 96 x 96.
  const int repeats = image.notes.contains("wrap") ? 2 : 1;
  const engine::Bitmap tile = image.bitmap.Resized(size.x / repeats, size.y / repeats);
  engine::Bitmap cell(size.x, size.y);
  for (int i = 0; i < repeats * repeats; ++i) {
    cell.Draw(tile, i % repeats * tile.Width(), i / repeats * tile.Height());
  }
  return cell;
}

engine::Bitmap DrawSheet(const std::vector<Path>& pictures, const SheetLayout& layout) {
  const int count = int(pictures.size());
  // Rounds up, so that a part-filled row still gets its space: 14 pictures in 12 columns need (14
  // + 11) / 12 = 2 rows.
  const int rows = (count + layout.columns - 1) / layout.columns;
  const engine::IVec2 step = layout.cell + kGap;
  engine::Bitmap sheet(layout.columns * step.x + kGap, rows * step.y + kGap, kPaper);
  for (int i = 0; i < count; ++i) {
    // The row is counted back from the largest y: with two rows of 12, picture 0 lies in row 1 and
    // picture 12 in row 0.
    sheet.Draw(DrawCell(pictures[i], layout.cell), kGap + i % layout.columns * step.x,
               kGap + (rows - 1 - i / layout.columns) * step.y);
  }
  return sheet;
}

}  // namespace

void BakeContactSheets(const Folders& folders, Ledger& ledger) {
  ParallelFor(kSheets.size(), [&](size_t i) {
    const SheetLayout& layout = kSheets[i];
    const Path table = folders.content / "tables" / (std::string(layout.table) + ".yaml");
    if (!exists(table)) return;
    std::vector<Path> pictures;
    for (const Yaml& row : Yaml::Load(table).Items("all")) {
      if (layout.kind != 0 && row["StepSubType"].As<int>() != layout.kind) continue;
      pictures.push_back(folders.Image(row[layout.column].As<std::string>()));
    }
    ledger.Run(layout.name, pictures, [&] {
      return std::vector{WritePng(folders.Sheet(layout.name), DrawSheet(pictures, layout))};
    });
  });
}

}  // namespace baker
