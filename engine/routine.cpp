/*
 * Tells when a suspended coroutine is due and resumes it, with the promise carrying clock readings
 * in and the next wait or an error out.
 */
#include "engine/routine.h"

#include "engine/clock.h"

namespace engine {

bool Routine::Ready(double gameTime, double realTime, long frame) const {
  if (done()) return false;
  const promise_type& p = handle_.promise();
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::GameTime: return gameTime + kClockEpsilon >= p.until;
    case WaitKind::RealTime: return realTime + kClockEpsilon >= p.until;
    case WaitKind::Frame: return frame > p.frame;
  }
  return false;
}

void Routine::Resume(double gameTime, double realTime, long frame) {
  promise_type& p = handle_.promise();
  // Stored before resuming, because the coroutine's next wait is computed from these readings.
  p.gameNow = gameTime;
  p.realNow = realTime;
  p.frameNow = frame;
  p.wait = WaitKind::None;
  handle_.resume();
  if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

}  // namespace engine
