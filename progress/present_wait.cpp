#include "progress/present_wait.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "progress/player.h"
#include "progress/save_controller.h"

namespace progress {
namespace {

// Whole seconds from `from` to `to`, rounded up (a wait with 0.4 s left is not over), or
// nothing for a clock set far off.
std::optional<std::int64_t> SecondsUntil(DateTime from, DateTime to) {
  const std::optional<DateTime::duration> d = TimeBetween(from, to);
  if (!d) return std::nullopt;
  return std::chrono::ceil<std::chrono::seconds>(*d).count();
}

}  // namespace

void PresentWait::UseClock(std::function<DateTime()> now) { clock_ = std::move(now); }

DateTime PresentWait::Now() { return clock_ ? clock_() : progress::Now(); }

void PresentWait::Load() {
  const std::int32_t left = SaveController::player.waitDelta;
  held_ = left;
  cap_ = std::max(left, Player::kPresentWait);
  SetDue(Now(), left);
}

std::int64_t PresentWait::SecondsLeft() {
  const DateTime now = Now();
  // A clock outside the dates a record can hold: the wait stays as it was last seen.
  if (now == kNoDate) return held_;
  if (!due_) SetDue(now, held_);
  std::int64_t left = SecondsUntil(now, *due_).value_or(held_);
  if (left > cap_) {
    left = cap_;
    SetDue(now, left);
  }
  held_ = left;
  return left;
}

void PresentWait::Start() {
  held_ = cap_ = Player::kPresentWait;
  SetDue(Now(), Player::kPresentWait);
  Store();
}

void PresentWait::Store() {
  const std::int64_t left = SecondsLeft();  // takes in a clock set back since the last look
  Player& player = SaveController::player;
  const std::int64_t seconds = due_ ? SecondsUntil(player.exitTime, *due_).value_or(left) : left;
  player.waitDelta = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void PresentWait::SetDue(DateTime now, std::int64_t seconds) {
  due_ = now == kNoDate ? std::nullopt : Shifted(now, std::chrono::seconds(seconds));
}

}  // namespace progress
