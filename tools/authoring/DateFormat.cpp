/*
 * Decides from a cell's number format whether its number is a date, a time or both, and writes it
 * as text. A format comes from BuiltIn() or FromCode(); Shows() must be asked before Text(), which
 * does not check its input.
 */
#include "authoring/DateFormat.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/base/Strings.h"

namespace Ostra::Data::Excel {

DateFormat DateFormat::BuiltIn(int id) {
  return {.date = (id >= 14 && id <= 17) || id == 22,
          .time = (id >= 18 && id <= 22) || (id >= 45 && id <= 47)};
}

DateFormat DateFormat::FromCode(std::string_view code) {
  DateFormat format;
  const std::string letters = engine::ToLower(code);
  for (size_t at = 0; at < letters.size(); ++at) {
    const char letter = letters[at];
    // The letter m sets neither flag, since it stands for months and for minutes. "yyyy-mm-dd
    // hh:mm" is recognised by its y, d and h.
    format.date |= letter == 'y' || letter == 'd';
    format.time |= letter == 'h' || letter == 's';
    // Quoted and escaped text stands for itself, and brackets hold colours and conditions.
    if (letter == '\\' || letter == '_') ++at;
    // In 0" days" the search jumps to the closing quote, so the d inside does not make it a date.
    if (letter == '"' || letter == '[') at = letters.find(letter == '"' ? '"' : ']', at + 1);
    // Without a closing mark the position is npos, and the loop's increment would wrap it to 0 and
    // start over.
    if (at == std::string::npos) break;
  }
  return format;
}

bool DateFormat::Shows(double days) const {
  // The first day after 31 December 9999, counted from 1900, so years keep four digits. NaN fails
  // the comparison too.
  constexpr double kEndOfYear9999 = 2'958'466;
  return (date || time) && days >= 0 && days < kEndOfYear9999;
}

std::string DateFormat::Text(double days, bool from1904) const {
  namespace chrono = std::chrono;
  using namespace std::chrono_literals;
  // The count from 1900 includes a 29 February that this year did not have.
  constexpr double kMissingDay = 60;
  chrono::sys_days start = from1904 ? 1904y / 1 / 1 : 1899y / 12 / 30;
  // Day 61 from 30 December 1899 is 1 March 1900. Days before 60 start one later, so that day 1 is
  // 1 January 1900.
  if (!from1904 && days < kMissingDay) start += chrono::days(1);

  // Fractions of a day are inexact, so 14:30:00 could be cut to 14:29:59 without rounding.
  // Rounding precedes the split at midnight because it may carry into the next day.
  const auto moment = start + chrono::seconds(std::llround(days * 24 * 60 * 60));
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss clock(moment - midnight);
  const std::string dateText =
      fmt::format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  const std::string timeText = fmt::format("{:02}:{:02}:{:02}", clock.hours().count(),
                                           clock.minutes().count(), clock.seconds().count());
  if (date && time) return dateText + " " + timeText;
  return date ? dateText : timeText;
}

}  // namespace Ostra::Data::Excel
