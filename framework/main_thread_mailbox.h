// A lock-guarded queue of actions: any thread posts, the main thread takes
// them all once a frame and runs them.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace framework {

class MainThreadMailbox {
 public:
  // Queue action (any thread).
  void Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }
  // Return the queued actions in posting order and empty the queue.
  std::vector<std::function<void()>> TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(actions_, {});
  }
  int size() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(actions_.size());
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> actions_;
};

}  // namespace framework
