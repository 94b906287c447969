// A lock-guarded queue of actions: any thread posts, the main thread takes
// them all once a frame and runs them. A post can wake the main loop.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class MainThreadMailbox {
 public:
  // Queue action (any thread), then call the waker if one is set.
  void Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    // Under the lock, so once SetWaker(nullptr) returns no wake is under way.
    if (waker_) waker_();
  }
  // Call waker (on the posting thread, holding the queue's lock: it must not
  // post) after each post; nullptr: none.
  void SetWaker(std::function<void()> waker) {
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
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
  std::function<void()> waker_;
};

}  // namespace engine
