/*
 * Animates transforms and numbers from a list of Active records. The public verbs queue a record
 * through Add; Advance moves its clock, captures the start with Begin once the delay is over, then
 * eases and writes through Apply. Absolute kinds interpolate from the start value, additive kinds
 * write only the difference since the last step. Stopping just sets a flag, and Advance erases
 * flagged records after its walk.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/game_object.h"

namespace engine {
namespace {
// An axis outside the mask gets its start value back at each step, not its current one.
float Pick(unsigned axes, unsigned axis, float from, float to, float e) {
  return (axes & axis) ? from + (to - from) * e : from;
}
}  // namespace

// During Advance new records go to pending_, so tweens_ cannot reallocate while Advance and Apply
// hold references into it.
long TweenManager::Add(GameObject* go, Kind kind, Vec3 to, unsigned axes, const TweenOptions& options) {
  Active tw{nextId_++, go, kind, {}, to, axes, options};
  (advancing_ ? pending_ : tweens_).push_back(std::move(tw));
  return nextId_ - 1;
}

long TweenManager::MoveTo(GameObject* go, Vec3 target, const TweenOptions& o, unsigned axes) {
  return Add(go, Kind::MoveTo, target, axes, o);
}
long TweenManager::MoveBy(GameObject* go, Vec3 delta, const TweenOptions& o) {
  return Add(go, Kind::MoveBy, delta, kAxesAll, o);
}
long TweenManager::MoveAdd(GameObject* go, Vec3 delta, const TweenOptions& o) {
  return Add(go, Kind::MoveBy, delta, kAxesAll, o);
}
long TweenManager::RotateTo(GameObject* go, float degrees, const TweenOptions& o) {
  return Add(go, Kind::RotateTo, {degrees, 0, 0}, kAxesAll, o);
}
long TweenManager::RotateAdd(GameObject* go, float degrees, const TweenOptions& o) {
  return Add(go, Kind::RotateBy, {degrees, 0, 0}, kAxesAll, o);
}
long TweenManager::ScaleTo(GameObject* go, Vec3 target, const TweenOptions& o, unsigned axes) {
  return Add(go, Kind::ScaleTo, target, axes, o);
}
// Sets the start value here because Begin captures none for this kind. Add has just appended the
// record to the list chosen by advancing_, so back() is that record.
long TweenManager::Value(GameObject* owner, float from, float to, const TweenOptions& o) {
  long id = Add(owner, Kind::Value, {to, 0, 0}, kAxesAll, o);
  (advancing_ ? pending_ : tweens_).back().from = {from, 0, 0};
  return id;
}

void TweenManager::Stop(GameObject* go) {
  for (auto* list : {&tweens_, &pending_})
    for (auto& tw : *list)
      if (tw.target == go) tw.stopped = true;
}
void TweenManager::StopId(long id) {
  for (auto* list : {&tweens_, &pending_})
    for (auto& tw : *list)
      if (tw.id == id) tw.stopped = true;
}
void TweenManager::StopAll() {
  for (auto* list : {&tweens_, &pending_})
    for (auto& tw : *list) tw.stopped = true;
}
int TweenManager::Count(const GameObject* go) const {
  auto live = [go](const Active& tw) { return !tw.stopped && (go == nullptr || tw.target == go); };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                          std::count_if(pending_.begin(), pending_.end(), live));
}
// The record keeps its pointer until Advance erases it. Code that dereferences target must
// therefore test stopped first, as the loops here do.
void TweenManager::Forget(const GameObject* go) {
  for (auto* list : {&tweens_, &pending_})
    for (auto& tw : *list)
      if (tw.target == go) tw.stopped = true;
}

double TweenManager::NextChangeIn() const {
  double next = kNever;
  for (const auto* list : {&tweens_, &pending_})
    for (const Active& tw : *list) {
      if (tw.stopped || tw.target->destroyed() || !tw.target->activeInHierarchy()) continue;
      // A delay of 0.5 with 0.2 elapsed leaves 0.3; a tween past its delay would go negative and
      // is clamped to 0.
      next = std::min(next, std::max(0.0, tw.options.delay - tw.elapsed));
    }
  return next;
}

void TweenManager::AdvanceDelays(double dt) {
  for (Active& tw : tweens_)
    if (!tw.stopped && !tw.started && !tw.target->destroyed() && tw.target->activeInHierarchy())
      tw.elapsed = std::min<double>(tw.elapsed + dt, tw.options.delay);
}

void TweenManager::Begin(Active& tw) {
  tw.started = true;
  Transform& t = tw.target->transform;
  switch (tw.kind) {
    case Kind::MoveTo: tw.from = t.localPosition; break;
    case Kind::RotateTo: tw.from = {t.localRotation, 0, 0}; break;
    case Kind::ScaleTo: tw.from = t.localScale; break;
    default: break;
  }
}

void TweenManager::Apply(Active& tw, float e) {
  Transform& t = tw.target->transform;
  switch (tw.kind) {
    case Kind::MoveTo:
      t.localPosition = {Pick(tw.axes, kAxisX, tw.from.x, tw.to.x, e), Pick(tw.axes, kAxisY, tw.from.y, tw.to.y, e),
                         Pick(tw.axes, kAxisZ, tw.from.z, tw.to.z, e)};
      break;
    // With a delta of 10, eased values 0.25 and then 0.6 add 2.5 and then 3.5, leaving room for
    // other changes to the position in between.
    case Kind::MoveBy: t.localPosition += tw.to * (e - tw.lastEased); break;
    case Kind::RotateTo: t.localRotation = tw.from.x + (tw.to.x - tw.from.x) * e; break;
    case Kind::RotateBy: t.localRotation += tw.to.x * (e - tw.lastEased); break;
    case Kind::ScaleTo:
      t.localScale = {Pick(tw.axes, kAxisX, tw.from.x, tw.to.x, e), Pick(tw.axes, kAxisY, tw.from.y, tw.to.y, e),
                      Pick(tw.axes, kAxisZ, tw.from.z, tw.to.z, e)};
      break;
    case Kind::Value:
      if (tw.options.onUpdate) tw.options.onUpdate(tw.from.x + (tw.to.x - tw.from.x) * e);
      break;
  }
  tw.lastEased = e;
}

void TweenManager::Advance(float dt) {
  // Callbacks may start or stop tweens: walk by index over the tweens that
  // existed when this step began, and collect completions to call afterwards.
  std::vector<std::pair<std::function<void(const Params&)>, Params>> completions;
  advancing_ = true;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].stopped) continue;
    GameObject* go = tweens_[i].target;
    if (go->destroyed()) {
      tweens_[i].stopped = true;
      continue;
    }
    if (!go->activeInHierarchy()) continue;
    tweens_[i].elapsed += dt;
    if (tweens_[i].elapsed + kClockEpsilon < tweens_[i].options.delay) continue;
    if (!tweens_[i].started) Begin(tweens_[i]);
    const float duration = tweens_[i].options.time;
    double run = tweens_[i].elapsed - tweens_[i].options.delay;
    // A duration of zero or less finishes in its first step and is never divided by.
    float t = duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, run / duration));
    // Rounding can leave the clock just short of the end; this snaps it to exactly 1.
    if (run + kClockEpsilon >= duration) t = 1.0f;
    const bool finished = t >= 1.0f;
    Active& tw = tweens_[i];
    const bool forward = tw.forward;
    float e = Evaluate(tw.options.ease, forward ? t : 1 - t);
    // Additive kinds go back by adding a negative share. Halfway through a linear backward run e
    // is -0.5, measured from the lastEased of 0 set at the turn.
    if (tw.kind == Kind::MoveBy || tw.kind == Kind::RotateBy) e = Evaluate(tw.options.ease, t) * (forward ? 1 : -1);
    Apply(tw, e);
    if (!finished) continue;
    switch (tw.options.loop) {
      case LoopType::None:
        tw.stopped = true;
        if (tw.options.onComplete) completions.emplace_back(tw.options.onComplete, tw.options.onCompleteParams);
        break;
      case LoopType::Loop:
      case LoopType::PingPong: {
        if (tw.options.loop == LoopType::PingPong) tw.forward = !tw.forward;
        // The delay is only waited before the first run; keep the overshoot.
        tw.elapsed = tw.options.delay + std::max(0.0, run - duration);
        tw.lastEased = 0;
        // A looping absolute tween returns to its start in the step that reached the end.
        // Ping-pong stays put, since its next run begins there.
        if (tw.kind == Kind::MoveTo || tw.kind == Kind::RotateTo || tw.kind == Kind::ScaleTo) {
          if (tw.options.loop == LoopType::Loop) Apply(tw, 0);
        }
        break;
      }
    }
  }
  advancing_ = false;
  // Joining after the walk means these tweens receive their first time in the next Advance.
  for (auto& tw : pending_) tweens_.push_back(std::move(tw));
  pending_.clear();
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Active& tw) { return tw.stopped; }),
                tweens_.end());
  // Runs last, with advancing_ off and the list settled, so a callback can start or stop tweens
  // directly in tweens_.
  for (auto& [fn, params] : completions) fn(params);
}

}  // namespace engine
