#pragma once

#include <string>

/// An upper limit.
struct Budget {
  double limit = 0;
  const char* unit = "";
};

/// The table of budgets, printed row by row as the measurements come in.
class Report {
 public:
  /// Prints the heading.
  Report();

  void Add(const std::string& work, double measured, Budget budget, const std::string& note = "");
  /// For a benchmark that could not measure; it counts as a miss.
  void AddFailure(const std::string& benchmark, const std::string& reason);
  /// Prints the count. True when every budget was met.
  bool Finish() const;

 private:
  int met_ = 0;
  int missed_ = 0;
};
