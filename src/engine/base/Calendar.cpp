/*
 * Every reading of the clock rests on UtcNow, which gives noon of the fixed date if one is set and
 * the system time otherwise.
 */
#include "engine/base/Calendar.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/base/Strings.h"

namespace engine::Calendar {
namespace {

using namespace std::chrono;

std::optional<Date> fixedDate;

}  // namespace

sys_time<milliseconds> UtcNow() {
  if (fixedDate) return sys_days(*fixedDate) + 12h;
  return floor<milliseconds>(system_clock::now());
}

local_seconds Now() {
  const std::time_t utc = system_clock::to_time_t(UtcNow());
  std::tm local{};
  if (!fixedDate) localtime_r(&utc, &local);
  // With a fixed date `local` stays zeroed, so the offset is 0 and noon remains noon.
  return local_seconds(seconds(utc + local.tm_gmtoff));
}

Date Today() { return Date(floor<days>(Now())); }

void SetDate(std::optional<Date> date) { fixedDate = date; }

std::optional<Date> ParseDate(std::string_view text) {
  const auto parts = Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  const auto part = [&](int i, int highest) {
    // Unreadable or too large parts become 0, which is no month or day. Year 0 is valid to chrono,
    // hence its own test below; ok() rejects days such as February 30.
    const int value = ParseInt(parts[i]).value_or(0);
    return value <= highest ? value : 0;
  };
  const Date date(year(part(0, 9999)), month(part(1, 12)), day(part(2, 31)));
  return date.ok() && date.year() != year(0) ? std::optional(date) : std::nullopt;
}

std::string TodayText() {
  const Date today = Today();
  return fmt::format("{:04}-{:02}-{:02}", int(today.year()), unsigned(today.month()),
                     unsigned(today.day()));
}

}  // namespace engine::Calendar
