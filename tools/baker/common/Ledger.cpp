/*
 * Decides for each job whether its former result still holds, by comparing a digest of the program
 * and the inputs with the one in the last run's ledger. The constructor loads that ledger and
 * deletes its file, Run and RunOnText fill the new one, and Close stores it. A run that never
 * reaches Close therefore leaves no ledger, and the next one does every job again.
 */
#include "baker/common/Ledger.h"

#include <algorithm>
#include <boost/container_hash/hash.hpp>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

namespace baker {
namespace {

size_t Digest(const Path& file) { return std::hash<std::string>()(ReadText(file)); }

}  // namespace

// The program's own bytes are the start of every digest, so a rebuilt step trusts none of its old
// results.
Ledger::Ledger(const Folders& folders, const std::string& step)
    : file_(folders.build / "bake" / (step + ".ledger")), programDigest_(Digest("/proc/self/exe")) {
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name;
    // Names and paths are quoted on both sides, so spaces in them do not split a field.
    fields >> std::quoted(name);
    Entry& entry = previous_[name];
    fields >> entry.digest;
    for (Path output; fields >> output;) entry.outputs.push_back(output);
  }
  // A run that fails half-way may have overwritten outputs, so the old ledger must not outlive it.
  std::filesystem::remove(file_);
}

void Ledger::Run(const std::string& name, const std::vector<Path>& inputs, const Job& job) {
  Entry entry{programDigest_};
  // Combining depends on the order, so callers should list the inputs in a stable one.
  for (const Path& input : inputs) boost::hash_combine(entry.digest, Digest(input));
  RunUnlessFresh(name, std::move(entry), job);
}

void Ledger::RunOnText(const std::string& name, std::string_view text, const Job& job) {
  Entry entry{programDigest_};
  boost::hash_combine(entry.digest, std::hash<std::string_view>()(text));
  RunUnlessFresh(name, std::move(entry), job);
}

void Ledger::RunUnlessFresh(const std::string& name, Entry entry, const Job& job) {
  const auto old = previous_.find(name);
  const bool fresh =
      old != previous_.end() && old->second.digest == entry.digest &&
      std::ranges::all_of(old->second.outputs, [](const Path& p) { return exists(p); });
  // The job runs outside the lock, so that jobs can work side by side; previous_ needs no lock,
  // since it is only read after construction. If the job throws, no entry is made.
  entry.outputs = fresh ? old->second.outputs : job();
  const std::lock_guard lock(mutex_);
  // A name must be unique within a run, as a second job under it would replace the first one's
  // entry.
  current_[name] = std::move(entry);
}

// Call this once all jobs have ended, because it reads current_ without the lock.
void Ledger::Close() {
  std::set<Path> claimed;
  std::ostringstream out;
  for (const auto& [name, entry] : current_) {
    out << std::quoted(name) << ' ' << entry.digest;
    for (const Path& output : entry.outputs) out << ' ' << output;
    out << '\n';
    claimed.insert(entry.outputs.begin(), entry.outputs.end());
  }
  for (const auto& [name, entry] : previous_) {
    for (const Path& output : entry.outputs) {
      // Claims are gathered over all jobs first, so a file survives when its job is renamed or
      // another job now writes it.
      if (!claimed.contains(output)) std::filesystem::remove(output);
    }
  }
  WriteBytes(file_, out.str());
}

}  // namespace baker
