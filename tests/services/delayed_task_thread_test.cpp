/*
 * Drives the worker by a clock that moves only when a test calls AdvanceTo(), so delays need no
 * real waiting. The tests read results right after that call, which therefore has to return only
 * once the due tasks have finished.
 */
#include "platform/services/delayed_task_thread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services {
namespace {

TEST(DelayedTaskThread, RunsTasksOnItsOwnThreadInDueOrderOnlyOnceTheClockReachesThem) {
  DelayedTaskThread worker;
  std::mutex mutex;
  std::vector<std::string> ran;
  std::thread::id ranOn;
  auto note = [&](std::string what) {
    // The text is captured by copy because the parameter is gone when the task runs.
    return [&, what] {
      std::lock_guard lock(mutex);
      ran.push_back(what);
      ranOn = std::this_thread::get_id();
    };
  };
  worker.Post(0.5, note("late"));
  worker.Post(0.2, note("early"));
  worker.Post(0.2, note("early, posted second"));
  worker.AdvanceTo(0.1);
  EXPECT_TRUE(ran.empty());
  worker.AdvanceTo(0.3);
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "early, posted second"}));
  EXPECT_NE(ranOn, std::this_thread::get_id());
  worker.AdvanceTo(0.2);  // the clock never goes back
  // The delay counts from the clock's 0.3, so the task is due at 0.5, after "late", which was
  // posted earlier for the same time.
  worker.Post(0.2, note("from 0.3"));
  worker.AdvanceTo(0.5);
  EXPECT_EQ(ran.back(), "from 0.3");
  EXPECT_EQ(worker.pending(), 0);
}

TEST(DelayedTaskThread, ATaskPostedWhileOthersRunWaitsForTheNextAdvance) {
  DelayedTaskThread worker;
  int followUps = 0;
  // The inner task is due at once but must not join the round already running.
  worker.Post(0, [&] { worker.Post(0, [&] { ++followUps; }); });
  worker.AdvanceTo(1);
  EXPECT_EQ(followUps, 0);
  EXPECT_EQ(worker.pending(), 1);
  worker.AdvanceTo(1);
  EXPECT_EQ(followUps, 1);
}

}  // namespace
}  // namespace services
