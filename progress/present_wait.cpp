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

DateTime After(DateTime moment, std::int64_t seconds) {
  return Shifted(moment, std::chrono::seconds(seconds)).value_or(moment);
}

}  // namespace

void PresentWait::UseClock(std::function<DateTime()> now) { clock_ = std::move(now); }

DateTime PresentWait::Now() { return clock_ ? clock_() : progress::Now(); }

void PresentWait::Load() {
  const std::int32_t left = SaveController::player.waitDelta;
  due_ = After(Now(), left);
  cap_ = std::max(left, Player::kPresentWait);
}

std::int64_t PresentWait::SecondsLeft() {
  const DateTime now = Now();
  std::int64_t left = SecondsUntil(now, due_).value_or(0);
  if (left > cap_) {
    left = cap_;
    due_ = After(now, left);
  }
  return left;
}

void PresentWait::Start() {
  due_ = After(Now(), Player::kPresentWait);
  cap_ = Player::kPresentWait;
  Store();
}

void PresentWait::Store() {
  SecondsLeft();  // takes in a clock set back since the last look
  Player& player = SaveController::player;
  const std::int64_t seconds = SecondsUntil(player.exitTime, due_).value_or(0);
  player.waitDelta = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace progress
