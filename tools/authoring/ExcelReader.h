#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Ostra::Data::Excel {

/// Empty, a number or a text. A truth value is 1 or 0, and a date or time a text in the form of
/// "2025-03-10", "2025-03-10 14:30:00" or "14:30:00".
using Cell = std::variant<std::monostate, double, std::string>;

/// One sheet, from its cell A1 to its last filled row and column. All rows are equally long.
struct DataTable {
  std::string name;
  std::vector<std::vector<Cell>> rows;
};

/// The sheets in the workbook's order.
using DataSet = std::vector<DataTable>;

class WorkbookError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class ExcelReader {
 public:
  /// Reads ".xlsx" and ".xlsm", in any case, as Open XML and everything else as a binary workbook.
  /// Throws WorkbookError, which names the file, when that is missing or damaged.
  static DataSet ReadAsDataSet(const std::filesystem::path& filePath);
};

}  // namespace Ostra::Data::Excel
