// Resumable routines as C++20 coroutines:
//
//   Routine Blink(...) { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); }
//
// A routine runs to its first wait when started, then resumes on the frame
// its wait is over. It ends with its owner's object.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// Wait this many seconds of game time (scaled, stops while the game is paused).
struct WaitForSeconds {
  float seconds;
};
// Wait this many seconds of real time (unaffected by the time scale).
struct WaitForSecondsRealtime {
  float seconds;
};
// Wait until the next frame.
struct NextFrame {};

class Routine {
 public:
  enum class WaitKind { None, GameTime, RealTime, Frame };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;     // the clock value to reach
    long frame = 0;       // the frame that was current when it waited
    double gameNow = 0, realNow = 0;
    long frameNow = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w) {
      wait = WaitKind::GameTime;
      until = gameNow + w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      wait = WaitKind::RealTime;
      until = realNow + w.seconds;
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = WaitKind::Frame;
      frame = frameNow;
      return {};
    }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // What the routine waits for, and the clock value that ends a time wait.
  WaitKind waitKind() const { return done() ? WaitKind::None : handle_.promise().wait; }
  double waitUntil() const { return done() ? 0 : handle_.promise().until; }
  // Return true if the routine's wait is over at these clock readings.
  bool Ready(double gameTime, double realTime, long frame) const;
  // Resume it with the current clock readings; rethrows an error it raised.
  void Resume(double gameTime, double realTime, long frame);

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
