#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// One piece of work run on a thread of its own, its result picked up later by the main thread
// without waiting. A new Start stops the work before it (through the stop flag the work reads)
// and drops its result; the destructor stops and joins, so no thread outlives its owner.
//
// The browser build has no threads: there the work runs on the main thread at the first Take
// after Start, so the frame that started it is shown before the work holds one up.
template <class Result>
class BackgroundJob {
 public:
  using Work = std::function<Result(const std::atomic<bool>& stop)>;

  BackgroundJob() = default;
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob() { Cancel(); }

  // Stop the work running now, if any, and start `work` on a new thread.
  void Start(Work work) {
    Cancel();
    state_ = std::make_shared<State>();
#ifdef __EMSCRIPTEN__
    deferred_ = std::move(work);
    return;
#endif
    thread_ = std::thread([state = state_, work = std::move(work)] {
      Result result = work(state->stop);
      std::lock_guard lock(state->mutex);
      state->result = std::move(result);
    });
  }

  // Return the result once, when the work has finished; nothing while it runs or after it was taken.
  std::optional<Result> Take() {
    if (!state_) return std::nullopt;
    if (deferred_) {
      Work work = std::move(deferred_);
      deferred_ = nullptr;
      state_->result = work(state_->stop);
    }
    std::optional<Result> out;
    {
      std::lock_guard lock(state_->mutex);
      out.swap(state_->result);
    }
    if (out && thread_.joinable()) thread_.join();
    return out;
  }

  // Return true while work started by Start has not handed its result over.
  bool Running() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return (thread_.joinable() || deferred_) && !state_->result;
  }

  // Ask the work to stop, wait for its thread and drop its result.
  void Cancel() {
    if (state_) state_->stop.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
    deferred_ = nullptr;
    state_.reset();
  }

 private:
  struct State {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::optional<Result> result;
  };
  std::shared_ptr<State> state_;
  std::thread thread_;
  Work deferred_;  // the work not yet run, where there are no threads
};

}  // namespace engine
