#include "platform/services/delayed_task_thread.h"

#include <algorithm>

namespace services {

#ifdef __EMSCRIPTEN__
// The browser build has no threads (no cross-origin isolation on a plain
// static host): the tasks run on the caller's thread inside AdvanceTo, in
// the same order.
DelayedTaskThread::DelayedTaskThread() = default;
#else
DelayedTaskThread::DelayedTaskThread() : thread_([this] { Run(); }) {}
#endif

DelayedTaskThread::~DelayedTaskThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DelayedTaskThread::Post(double delaySeconds, std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.emplace(Key{now_ + std::max(0.0, delaySeconds), nextSeq_++}, std::move(task));
}

std::map<DelayedTaskThread::Key, std::function<void()>>::iterator DelayedTaskThread::NextReleased() {
  // Keys sort by due time, so the search ends at the first future task; due tasks posted since the
  // last advance are passed over.
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.first <= now_; ++it)
    if (it->first.second < releasedBefore_) return it;
  return tasks_.end();
}

int DelayedTaskThread::AdvanceTo(double now) {
  std::unique_lock lock(mutex_);
  ran_ = 0;
  now_ = std::max(now_, now);
  // Tasks posted while these run (even with no delay) wait for the next advance.
  releasedBefore_ = nextSeq_;
  if (!thread_.joinable()) {
    while (NextReleased() != tasks_.end()) RunNext(lock);
    return ran_;
  }
  wake_.notify_all();
  idle_.wait(lock, [this] { return !running_ && NextReleased() == tasks_.end(); });
  return ran_;
}

double DelayedTaskThread::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

int DelayedTaskThread::pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(tasks_.size());
}

double DelayedTaskThread::SecondsToNextTask() const {
  std::lock_guard lock(mutex_);
  if (tasks_.empty()) return -1;
  return std::max(0.0, tasks_.begin()->first.first - now_);
}

void DelayedTaskThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || NextReleased() != tasks_.end(); });
    if (stop_) return;
    RunNext(lock);
  }
}

void DelayedTaskThread::RunNext(std::unique_lock<std::mutex>& lock) {
  auto it = NextReleased();
  std::function<void()> task = std::move(it->second);
  tasks_.erase(it);
  running_ = true;
  lock.unlock();
  task();
  lock.lock();
  running_ = false;
  ++ran_;
  idle_.notify_all();
}

}  // namespace services
