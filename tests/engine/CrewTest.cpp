#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/base/Crew.h"

namespace engine {
namespace {

TEST(Crew, GivesEachShareOnceOnThreadsOfItsOwnAndReturnsWhenAllAreDone) {
  for (const int size : {1, 2, 4}) {
    Crew crew(size);
    ASSERT_EQ(crew.Size(), size);
    // In quick succession, after a rousing, and after the threads have gone to sleep.
    for (const auto pause : {0, 0, 1, 5}) {
      if (pause == 1) crew.Rouse();
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      std::vector<int> calls(size);
      std::vector<std::thread::id> threads(size);
      crew.Share([&](int share) {
        // Long enough that returning before every share is done would show.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++calls[share];
        threads[share] = std::this_thread::get_id();
      });
      EXPECT_EQ(calls, std::vector<int>(size, 1)) << size;
      EXPECT_EQ(threads.back(), std::this_thread::get_id()) << size;
      EXPECT_EQ(std::set(threads.begin(), threads.end()).size(), size_t(size)) << size;
    }
  }
}

}  // namespace
}  // namespace engine
