/*
 * Works out whether the world needs another step or a new drawing, and how long it can otherwise
 * rest. SecondsToNextTimedThing reduces tweens, routines, invokes and requested wakes to one wait
 * in real seconds, which Demand reports and SkipIdle uses as the limit of its jump. Demand also
 * notes the picture's fingerprint in seen_, and Drawn takes that as the picture on screen, so
 * Drawn belongs after the Demand it answers.
 */
#include "engine/activity.h"

#include <algorithm>

#include "engine/picture_fingerprint.h"
#include "engine/world.h"

namespace engine {
namespace {

// Real seconds until a game-time moment, at the clock's time scale.
double GameToReal(double gameSeconds, float timeScale) {
  // What is already due stays due even at time scale 0, while anything later then never comes. At
  // scale 0.5, 2 game seconds take 4 real ones.
  if (gameSeconds <= 0) return 0;
  return timeScale > 0 ? gameSeconds / timeScale : FrameDemand::kForever;
}

}  // namespace

// The earliest request wins; a later one does not postpone it.
void Activity::WakeIn(double gameSeconds) { wakeGame_ = std::min(wakeGame_, clock_.time() + gameSeconds); }

void Activity::WakeInRealtime(double realSeconds) {
  wakeReal_ = std::min(wakeReal_, clock_.realtime() + realSeconds);
}

void Activity::WakeFromAnyThread() {
  // The flag is set before the waker is called, so a loop roused by it finds the flag in Demand.
  woken_ = true;
  if (auto* waker = waker_.load()) waker();
}

void Activity::Drawn() {
  drawn_ = seen_;
  dirty_ = false;
}

void Activity::BeginStep() {
  animating_ = false;
  input_ = false;
  // This step is the one a reached wake asked for.
  if (clock_.time() + kClockEpsilon >= wakeGame_) wakeGame_ = FrameDemand::kForever;
  if (clock_.realtime() + kClockEpsilon >= wakeReal_) wakeReal_ = FrameDemand::kForever;
}

double World::SecondsToNextTimedThing() const {
  const float scale = clock.timeScale;
  double next = GameToReal(tweens.NextChangeIn(), scale);
  for (const RunningRoutine& r : routines_) {
    if (!r.owner || r.routine.done()) continue;
    switch (r.routine.waitKind()) {
      case Routine::WaitKind::GameTime:
        next = std::min(next, GameToReal(r.routine.waitUntil() - clock.time(), scale));
        break;
      case Routine::WaitKind::RealTime:
        next = std::min(next, std::max(0.0, r.routine.waitUntil() - clock.realtime()));
        break;
      default:
        // Any other kind of wait has no known end time, so the routine needs the very next step.
        return 0;
    }
  }
  for (const PendingInvoke& p : invokes_) next = std::min(next, GameToReal(p.due - clock.time(), scale));
  next = std::min(next, GameToReal(activity.wakeGame_ - clock.time(), scale));
  next = std::min(next, std::max(0.0, activity.wakeReal_ - clock.realtime()));
  return next < kClockEpsilon ? 0 : next;
}

FrameDemand World::Demand() {
  FrameDemand d;
  const unsigned long long picture = PictureFingerprint(*this);
  // Moving: the picture changed with the last step (or since, by input);
  // a pass that ran no step keeps the verdict.
  if (!activity.seenAny_ || picture != activity.seen_)
    activity.moving_ = true;
  else if (clock.frameCount() != activity.frameSeen_)
    activity.moving_ = false;
  activity.seen_ = picture;
  activity.seenAny_ = true;
  activity.frameSeen_ = clock.frameCount();
  const bool changed = activity.moving_;
  // Compared with the last drawn picture, not the last seen one, so a change stays due until Drawn
  // is called.
  d.draw = activity.dirty_ || picture != activity.drawn_;

  bool unstarted = false;
  for (const auto& go : objects_) {
    if (go->destroyed_ || !go->activeInHierarchy()) continue;
    for (const auto& c : go->components_)
      if (c->enabled && !c->started_) unstarted = true;
  }
  // Reading and clearing in one operation keeps a wake from another thread from being lost in
  // between.
  const bool woken = activity.woken_.exchange(false);
  d.waitSeconds = SecondsToNextTimedThing();
  // A wake due within the next step is that step's business.
  d.step = changed || unstarted || woken || activity.animating_ || activity.input_ || !pendingScene_.empty() ||
           !pendingDestroy_.empty() || d.waitSeconds <= clock.step();
  if (d.step) d.waitSeconds = 0;
  return d;
}

void World::SkipIdle(double realSeconds) {
  // Never jumps past the next timed event, even if the caller rested longer.
  const double skip = std::min(realSeconds, SecondsToNextTimedThing());
  if (skip <= 0 || skip == FrameDemand::kForever) return;
  clock.Skip(skip);
  // Tween delays run in game time: 0.5 real seconds at scale 2 take 1 second off them.
  tweens.AdvanceDelays(skip * clock.timeScale);
}

}  // namespace engine
