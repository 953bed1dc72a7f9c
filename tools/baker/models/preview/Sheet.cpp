/*
 * Lays pictures into a grid whose cells take the size of the first one.
 */
#include "baker/models/preview/Sheet.h"

namespace baker {

engine::Bitmap ContactSheet(std::span<const engine::Bitmap> cells, int columns) {
  if (cells.empty()) return {};
  const int count = static_cast<int>(cells.size());
  const int rows = (count + columns - 1) / columns;
  const engine::IVec2 cell = cells.front().Size();
  engine::Bitmap sheet(cell.x * columns, cell.y * rows, {243, 227, 239, 255});
  for (int i = 0; i < count; ++i) {
    // Row 0 gets the greatest y, which puts it on top.
    sheet.Draw(cells[i], i % columns * cell.x, (rows - 1 - i / columns) * cell.y);
  }
  return sheet;
}

}  // namespace baker
