// A thread of its own that runs tasks once their time has come, as an
// outside service's threads report back. Its clock is moved on by the main
// thread, which then waits until every task due by then has run: the tasks
// run on this thread, yet a run replays the same way however fast its frames
// are stepped (a scripted run steps far faster than real time).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace services {

class DelayedTaskThread {
 public:
  DelayedTaskThread();
  // Stops the thread; tasks not yet due are dropped.
  ~DelayedTaskThread();
  DelayedTaskThread(const DelayedTaskThread&) = delete;
  DelayedTaskThread& operator=(const DelayedTaskThread&) = delete;

  // Run task on the thread once the clock is delaySeconds past where it is now.
  void Post(double delaySeconds, std::function<void()> task);
  // Move the clock forward to now (never back) and wait until every task due
  // by then and posted before this call has run; return how many ran.
  int AdvanceTo(double now);
  // Where the clock stands.
  double now() const;
  // Number of tasks waiting for their time.
  int pending() const;
  // Seconds of its clock until the next task is due (0: due now), or a
  // negative number when none waits.
  double SecondsToNextTask() const;

 private:
  using Key = std::pair<double, std::uint64_t>;  // due time, posting order
  // The first task that may run now, or end().
  std::map<Key, std::function<void()>>::iterator NextReleased();
  void Run();
  // Run the first released task with the lock let go meanwhile (lock is held
  // on entry and on return).
  void RunNext(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::map<Key, std::function<void()>> tasks_;
  double now_ = 0;
  std::uint64_t nextSeq_ = 0, releasedBefore_ = 0;
  bool running_ = false, stop_ = false;
  int ran_ = 0;  // tasks run since the last advance began
  std::thread thread_;
};

}  // namespace services
