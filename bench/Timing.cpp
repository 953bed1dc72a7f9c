/*
 * Measures wall-clock time, either of one call or, for short work, by registering a temporary
 * Google Benchmark and picking the median of its repetitions out of a silent reporter.
 */
#include "Timing.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kRuns = 5;
constexpr double kSecondsPerRun = 0.05;

class MedianKeeper : public benchmark::BenchmarkReporter {
 public:
  // Returning true lets the runs go ahead; printing nothing keeps the library's output out of the
  // report table.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The time comes in the run's own unit, which is seconds only because SecondsPerCall sets it
      // so.
      if (run.aggregate_name == "median") median = run.GetAdjustedRealTime();
    }
  }

  double median = 0;
};

}  // namespace

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsPerCall(const std::function<void()>& work) {
  const auto repeat = [&](benchmark::State& state) {
    for (auto _ : state) work();
  };
  benchmark::RegisterBenchmark("work", repeat)
      ->Unit(benchmark::kSecond)
      ->UseRealTime()
      ->MinTime(kSecondsPerRun)
      ->Repetitions(kRuns);
  MedianKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  // If it stayed registered, the next call would run it again, with a reference to `work` that is
  // no longer valid.
  benchmark::ClearRegisteredBenchmarks();
  return keeper.median;
}
