/*
 * Chooses the reader for a workbook by its extension, adds the path to any WorkbookError, and
 * provides the PutCell() with which a sheet's table grows cell by cell.
 */
#include "authoring/ExcelReader.h"

#include <algorithm>

#include "authoring/WorkbookFormats.h"
#include "engine/base/Strings.h"

namespace Ostra::Data::Excel {

void PutCell(DataTable& table, size_t row, size_t column, Cell cell) {
  // One stray cell in a far corner would otherwise ask for all memory.
  constexpr size_t kMostCells = 20'000'000;
  // Empty cells do not enlarge the table, so it ends at the last filled row and column.
  if (std::holds_alternative<std::monostate>(cell)) return;
  auto& rows = table.rows;
  const size_t oldWidth = rows.empty() ? 0 : rows.front().size();
  const size_t width = std::max(oldWidth, column + 1);
  const size_t height = std::max(rows.size(), row + 1);
  // Dividing avoids an overflow of height * width, and width is at least 1. At a width of 1000,
  // more than 20,000 rows are refused, before anything is resized.
  if (height > kMostCells / width) throw WorkbookError("the sheet " + table.name + " is too large");

  // Existing rows are widened first and new ones are made at full width, which keeps all rows
  // equally long.
  if (width > oldWidth) {
    for (auto& cells : rows) cells.resize(width);
  }
  while (rows.size() < height) rows.emplace_back(width);
  rows[row][column] = std::move(cell);
}

DataSet ExcelReader::ReadAsDataSet(const std::filesystem::path& filePath) {
  const std::string extension = engine::ToLower(filePath.extension().string());
  try {
    if (extension == ".xlsx" || extension == ".xlsm") return ReadOpenXmlWorkbook(filePath);
    return ReadBinaryWorkbook(filePath);
  } catch (const WorkbookError& error) {
    throw WorkbookError(filePath.string() + ": " + error.what());
  }
}

}  // namespace Ostra::Data::Excel
