#pragma once

#include <atomic>
#include <cstdint>

namespace board {

// The work a solve has left: every goal test and every search step spends one unit. Once it
// is spent, or another thread raises the stop flag, every search unwinds without more work.
class WorkBudget {
 public:
  // `limit` 0 means no limit; `stop` may be null.
  WorkBudget(std::uint64_t limit, const std::atomic<bool>* stop) : limit_(limit), stop_(stop) {}

  // Spend one unit; return false once the budget is spent or the stop flag is set.
  bool Spend() {
    if (exhausted_) return false;
    ++spent_;
    // The flag is read only now and then: an atomic load per step would cost the search.
    if ((limit_ != 0 && spent_ > limit_) ||
        ((spent_ & 0x3FF) == 0 && stop_ && stop_->load(std::memory_order_relaxed))) {
      exhausted_ = true;
    }
    return !exhausted_;
  }
  // Return true once Spend has refused.
  bool Exhausted() const { return exhausted_; }
  // Return the units spent so far.
  std::uint64_t Spent() const { return spent_; }

 private:
  std::uint64_t limit_;
  const std::atomic<bool>* stop_;
  std::uint64_t spent_ = 0;
  bool exhausted_ = false;
};

}  // namespace board
