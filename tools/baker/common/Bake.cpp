/*
 * Gives the bake steps their common frame: a main() body, file access that throws, and a loop over
 * all cores. Failures travel as exceptions, out of worker threads too, until RunStep prints them.
 */
#include "baker/common/Bake.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iostream>

#include "engine/base/Files.h"

namespace baker {

int RunStep(int argc, char** argv, const std::function<void(const Folders&)>& step) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " CONTENT-FOLDER BUILD-FOLDER\n";
    // A wrong call exits with 2 and a failed step with 1, so a build script can tell them apart.
    return 2;
  }
  try {
    step({argv[1], argv[2]});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  // The iterator below would throw for a folder that does not exist.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directories are listed in no particular order; sorting makes every run see the same one.
  std::ranges::sort(files);
  return files;
}

std::string ReadText(const Path& file) {
  auto text = engine::ReadFile(file);
  if (!text) throw ContentError(file, "cannot be read");
  return std::move(*text);
}

void WriteBytes(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The flush makes a late error, such as a full disk, show up in the test instead of being lost
  // when the stream closes.
  if (!std::ofstream(file, std::ios::binary).write(bytes.data(), bytes.size()).flush()) {
    throw ContentError(file, "cannot be written");
  }
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency() may answer 0, hence the floor of one thread. A count of 0 starts none.
  const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::future<void>> workers;
  while (workers.size() < threads) {
    workers.push_back(std::async(std::launch::async, [&] {
      // The shared counter hands each index to one worker, so long and short jobs even out. A
      // throw ends only its own worker.
      for (size_t i; (i = next++) < count;) body(i);
    }));
  }
  // When get() rethrows, the destructors of the other futures still wait for their threads, which
  // use `next` and `body` by reference.
  for (auto& worker : workers) worker.get();
}

}  // namespace baker
