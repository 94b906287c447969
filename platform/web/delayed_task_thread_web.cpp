// The browser build has no threads (no cross-origin isolation on a plain
// static host): the outside services' tasks run on the main thread when the
// clock reaches them, in the order the threaded version runs them.
#include "platform/services/delayed_task_thread.h"

#include <algorithm>

namespace services {

DelayedTaskThread::DelayedTaskThread() = default;
DelayedTaskThread::~DelayedTaskThread() = default;

void DelayedTaskThread::Post(double delaySeconds, std::function<void()> task) {
  tasks_.emplace(Key{now_ + std::max(0.0, delaySeconds), nextSeq_++}, std::move(task));
}

std::map<DelayedTaskThread::Key, std::function<void()>>::iterator DelayedTaskThread::NextReleased() {
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.first <= now_; ++it)
    if (it->first.second < releasedBefore_) return it;
  return tasks_.end();
}

int DelayedTaskThread::AdvanceTo(double now) {
  now_ = std::max(now_, now);
  // Tasks posted while these run (even with no delay) wait for the next advance.
  releasedBefore_ = nextSeq_;
  int ran = 0;
  for (auto it = NextReleased(); it != tasks_.end(); it = NextReleased()) {
    std::function<void()> task = std::move(it->second);
    tasks_.erase(it);
    task();
    ++ran;
  }
  return ran;
}

double DelayedTaskThread::now() const { return now_; }
int DelayedTaskThread::pending() const { return static_cast<int>(tasks_.size()); }

double DelayedTaskThread::SecondsToNextTask() const {
  if (tasks_.empty()) return -1;
  return std::max(0.0, tasks_.begin()->first.first - now_);
}

void DelayedTaskThread::Run() {}

}  // namespace services
