#pragma once

#include <string>
#include <string_view>

// A workbook holds a date as a count of days; only the cell's number format tells it from a number.
namespace Ostra::Data::Excel {

struct DateFormat {
  bool date = false;
  bool time = false;

  /// A format that workbooks know by its number alone.
  static DateFormat BuiltIn(int id);
  /// A format such as "yyyy-mm-dd hh:mm".
  static DateFormat FromCode(std::string_view code);

  /// Whether this is a format of dates or times, and `days` one that it can show.
  bool Shows(double days) const;
  /// Some workbooks count from 1904 instead of 1900.
  std::string Text(double days, bool from1904) const;
};

}  // namespace Ostra::Data::Excel
