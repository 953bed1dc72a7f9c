/*
 * Prints each result as soon as it is added, in columns of fixed width, and counts hits and misses
 * for the closing line. A failure counts as a miss, so a single one makes Finish return false.
 */
#include "Report.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>

namespace {

void PrintRow(const std::string& work, const std::string& measured, const std::string& budget,
              const std::string& verdict, const std::string& note) {
  std::string row =
      fmt::format("{:<60}{:>19}{:>19}  {:<8}{}", work, measured, budget, verdict, note);
  // An empty note leaves the padding of the verdict column at the end of the row; this cuts it
  // off.
  row.erase(row.find_last_not_of(' ') + 1);
  fmt::print("{}\n", row);
  // Lets a row show while the next, perhaps long, measurement runs, even when the output goes to a
  // pipe.
  std::fflush(stdout);
}

/// To about three digits.
std::string Rounded(double value) {
  const double size = std::abs(value);
  // 9.876 prints as 9.88, 45.67 as 45.7 and 312.4 as 312.
  return fmt::format("{:.{}f}", value, size < 10 ? 2 : size < 100 ? 1 : 0);
}

}  // namespace

Report::Report() { PrintRow("Work", "Measured", "Budget", "", ""); }

void Report::Add(const std::string& work, double measured, Budget budget, const std::string& note) {
  // A value equal to the limit still meets it, while NaN compares false and counts as missed.
  const bool met = measured <= budget.limit;
  ++(met ? met_ : missed_);
  PrintRow(work, fmt::format("{} {:<5}", Rounded(measured), budget.unit),
           fmt::format("{} {:<5}", budget.limit, budget.unit), met ? "met" : "MISSED", note);
}

void Report::AddFailure(const std::string& benchmark, const std::string& reason) {
  ++missed_;
  PrintRow(benchmark, "", "", "FAILED", reason);
}

bool Report::Finish() const {
  fmt::print("\n{} met, {} missed\n", met_, missed_);
  return missed_ == 0;
}
