#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser's side of jobs written as data (below): given by the browser front end, which
// hands them to its Web Worker. A plain static host gives a page no threads (they need
// cross-origin isolation), so a Worker, with its own memory, is where the work goes.
namespace worker {
// Hand `input` to the worker's job `kind`; returns the ticket its answer will carry, or 0 when
// the page has no worker (the work is then done here).
long Send(std::string_view kind, std::string input);
enum class Answer { Pending, Ready, Failed };
// Whether the ticket's answer came (into `output`, once) or the worker failed it.
Answer Take(long ticket, std::string& output);
// The answer of this ticket is no longer wanted.
void Forget(long ticket);
}  // namespace worker
#endif

// One piece of work run on a thread of its own, its result picked up later by the main thread
// without waiting. A new Start stops the work before it (through the stop flag the work reads)
// and drops its result; the destructor stops and joins, so no thread outlives its owner.
//
// The browser build has no threads. There a job written as data (Start<Job>) goes to the page's
// Web Worker and its answer is picked up by Take; any other work, or a job the worker failed,
// runs on the main thread at the first Take after Start, so the frame that started it is shown
// before the work holds one up.
//
// A job written as data names its work and how its input and result travel as text:
//   struct Job {
//     static constexpr const char* kKind = "solve";   // the worker's name for it
//     using Input = ...; using Result = ...;
//     static Result Run(const Input&, const std::atomic<bool>* stop);
//     static std::string WriteInput(const Input&);   static Input ReadInput(std::string_view);
//     static std::string WriteResult(const Result&); static Result ReadResult(std::string_view);
//   };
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

  // Start a job written as data: on a thread here, in the Web Worker in a browser.
  template <class Job>
  void Start(typename Job::Input input) {
#ifdef __EMSCRIPTEN__
    std::string written = Job::WriteInput(input);
#endif
    Start([input = std::move(input)](const std::atomic<bool>& stop) { return Job::Run(input, &stop); });
#ifdef __EMSCRIPTEN__
    ticket_ = worker::Send(Job::kKind, std::move(written));
    if (ticket_) readAnswer_ = [](std::string_view text) { return Job::ReadResult(text); };
#endif
  }

  // Return the result once, when the work has finished; nothing while it runs or after it was taken.
  std::optional<Result> Take() {
    if (!state_) return std::nullopt;
#ifdef __EMSCRIPTEN__
    if (ticket_ && !TakeAnswer()) return std::nullopt;
#endif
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
#ifdef __EMSCRIPTEN__
    if (ticket_) worker::Forget(ticket_);
    ticket_ = 0;
    readAnswer_ = nullptr;
#endif
    state_.reset();
  }

 private:
  struct State {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::optional<Result> result;
  };
#ifdef __EMSCRIPTEN__
  // Return false while the worker's answer is still on its way; when it came, the result is
  // read from it, and when the worker failed, the work is left to run here.
  bool TakeAnswer() {
    std::string text;
    const worker::Answer answer = worker::Take(ticket_, text);
    if (answer == worker::Answer::Pending) return false;
    ticket_ = 0;
    if (answer == worker::Answer::Ready) {
      try {
        state_->result = readAnswer_(text);
        deferred_ = nullptr;
      } catch (const std::exception&) {
        // An answer this build cannot read: the work is done here instead.
      }
    }
    readAnswer_ = nullptr;
    return true;
  }
  long ticket_ = 0;
  std::function<Result(std::string_view)> readAnswer_;
#endif
  std::shared_ptr<State> state_;
  std::thread thread_;
  Work deferred_;  // the work not yet run, where there are no threads
};

}  // namespace engine
