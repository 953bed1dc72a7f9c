/*
 * Runs a fuzz target in a forked child and reports from the parent how it ended. The child counts
 * its runs and writes its notes into a Diary in shared memory, which therefore has to be mapped
 * before the fork. Next starts a run and renews the alarm, so a target has to call it regularly.
 */
#include "fuzz/Campaign.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/base/Log.h"

namespace {

/// Of one run, on a busy machine and under the sanitizers.
constexpr unsigned kLongestRunSeconds = 120;
constexpr long kNotesKept = 30;

std::string CauseOf(int status) {
  if (!WIFSIGNALED(status)) return "failed";
  return WTERMSIG(status) == SIGALRM ? "hung"
                                     : fmt::format("died ({})", strsignal(WTERMSIG(status)));
}

}  // namespace

struct Campaign::Diary {
  long runs = 0;
  long noteCount = 0;
  std::array<std::array<char, 600>, kNotesKept> notes{};
};

// The bare name means the parameter, which has been moved from by then, so the seed is read
// through the member.
Campaign::Campaign(Options options) : options(std::move(options)), dice(this->options.seed) {
  void* memory =
      mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  engine::Require(memory != MAP_FAILED, "no shared memory");
  diary_ = new (memory) Diary;
}

Campaign::~Campaign() { munmap(diary_, sizeof(Diary)); }

bool Campaign::Run(const std::function<void(Campaign&)>& target) {
  const pid_t child = fork();
  if (child == 0) RunAsChild(target);
  int status = 0;
  engine::Require(child > 0 && waitpid(child, &status, 0) == child, "cannot run the target");
  // Zero means a normal exit with code 0; a signal or any other exit code gives something else.
  if (status == 0) {
    fmt::print("seed {}: {} runs, nothing found\n", options.seed, diary_->runs);
    return true;
  }
  // The notes form a ring. After 35 of them, numbers 5 to 34 are left, and the oldest is in slot
  // 5.
  for (long i = std::max(0L, diary_->noteCount - kNotesKept); i < diary_->noteCount; ++i) {
    fmt::print(stderr, "{}\n", diary_->notes[i % kNotesKept].data());
  }
  fmt::print(stderr, "seed {}: {} in run {}\n", options.seed, CauseOf(status), diary_->runs);
  return false;
}

void Campaign::RunAsChild(const std::function<void(Campaign&)>& target) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Covers the time before the first call of Next.
  alarm(kLongestRunSeconds);
  int code = EXIT_SUCCESS;
  try {
    target(*this);
  } catch (const Finding& finding) {
    Note(fmt::format("FOUND: {}", finding.what()));
    code = EXIT_FAILURE;
  }
  std::exit(code);
}

bool Campaign::Next() {
  alarm(kLongestRunSeconds);
  const std::chrono::seconds limit(options.seconds);
  if (limit.count() > 0 && std::chrono::steady_clock::now() - start_ > limit) return false;
  if (diary_->runs >= options.runs) return false;
  ++diary_->runs;
  return true;
}

void Campaign::Note(std::string_view text) {
  auto& note = diary_->notes[diary_->noteCount++ % kNotesKept];
  *fmt::format_to_n(note.data(), note.size() - 1, "{:>7} {}", diary_->runs, text).out = '\0';
}
