#include "engine/routine.h"

namespace engine {
namespace {
// Waits end on the first frame whose clock reaches the target; the epsilon
// absorbs the rounding of summed fixed steps (81 steps of 1/60 s is 1.35 s).
constexpr double kEpsilon = 1e-6;
}  // namespace

bool Routine::Ready(double gameTime, double realTime, long frame) const {
  if (done()) return false;
  const promise_type& p = handle_.promise();
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::GameTime: return gameTime + kEpsilon >= p.until;
    case WaitKind::RealTime: return realTime + kEpsilon >= p.until;
    case WaitKind::Frame: return frame > p.frame;
  }
  return false;
}

void Routine::Resume(double gameTime, double realTime, long frame) {
  promise_type& p = handle_.promise();
  p.gameNow = gameTime;
  p.realNow = realTime;
  p.frameNow = frame;
  p.wait = WaitKind::None;
  handle_.resume();
  if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

}  // namespace engine
