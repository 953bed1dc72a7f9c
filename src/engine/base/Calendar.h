#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The one source of the date and the time of day.
namespace engine::Calendar {

using Date = std::chrono::year_month_day;

std::chrono::sys_time<std::chrono::milliseconds> UtcNow();
std::chrono::local_seconds Now();
Date Today();

/// Stops the clock at noon of that date, in a zone without offset; nothing sets it going again.
void SetDate(std::optional<Date> date);

/// Reads "YYYY-MM-DD"; nothing when there is no such day.
std::optional<Date> ParseDate(std::string_view text);
/// Today, in that form.
std::string TodayText();

}  // namespace engine::Calendar
