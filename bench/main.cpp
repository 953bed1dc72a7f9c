/*
 * Runs the selected benchmarks in the order of the table, whatever order they were named in, and
 * lets each add its rows to one shared report. A benchmark that throws becomes a failed row, and
 * the next one still runs. After the runs the exit code is 0 only when nothing was missed.
 */
#include <CLI/CLI.hpp>

#include "Benchmarks.h"
#include "Report.h"

namespace {

struct Benchmark {
  std::string name;
  void (*measure)(Report&);
  bool onlyOnRequest = false;
};

// The names double as the accepted command line arguments. An entry without the third value runs
// by default.
const Benchmark kBenchmarks[] = {{"dab", MeasureDabs},
                                 {"value", MeasureSavedValue},
                                 {"launch", MeasureLaunch},
                                 {"level", MeasureLevels},
                                 {"closet", MeasureCloset},
                                 {"ranking", MeasureRanking},
                                 {"pick", MeasurePicking},
                                 {"growth", MeasureGrowth},
                                 {"bake", MeasureBake},
                                 {"rebuild", MeasureRebuild},
                                 {"clean-build", MeasureCleanBuild, true}};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names, chosen;
  for (const Benchmark& benchmark : kBenchmarks) names.push_back(benchmark.name);
  bool all = false;
  CLI::App app("Prints each budget beside its measurement, and fails when one is missed");
  // Unknown names are refused during parsing, before anything is measured.
  app.add_option("benchmarks", chosen, "Runs only these")->check(CLI::IsMember(names));
  app.add_flag("--all", all, "Includes the clean build, which takes minutes");
  CLI11_PARSE(app, argc, argv);

  Report report;
  for (const auto& [name, measure, onlyOnRequest] : kBenchmarks) {
    // Without names, all run but those marked onlyOnRequest; with names, just the named ones, so
    // "clean-build" alone runs nothing else. The --all flag overrides both cases.
    const bool wanted = chosen.empty() ? !onlyOnRequest : std::ranges::count(chosen, name) > 0;
    if (!wanted && !all) continue;
    try {
      // Rows that were added before an exception stay in the report, and the failure is counted on
      // top of them.
      measure(report);
    } catch (const std::exception& error) {
      report.AddFailure(name, error.what());
    }
  }
  return report.Finish() ? 0 : 1;
}
