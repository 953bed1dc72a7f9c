#pragma once

#include "authoring/ExcelReader.h"

// The readers behind ExcelReader. Their errors give the reason and leave the file's name out.
namespace Ostra::Data::Excel {

DataSet ReadBinaryWorkbook(const std::filesystem::path& file);
DataSet ReadOpenXmlWorkbook(const std::filesystem::path& file);

/// Grows the table as far as needed; an empty cell is ignored. Rows and columns count from 0.
void PutCell(DataTable& table, size_t row, size_t column, Cell cell);

}  // namespace Ostra::Data::Excel
