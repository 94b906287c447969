// Tweens: move, rotate, scale and value animations over game time, with a
// delay, an easing curve, looping and a completion callback that receives a
// table of named parameters.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/easing.h"
#include "engine/math.h"
#include "engine/params.h"

namespace engine {

class GameObject;

enum class LoopType { None, Loop, PingPong };

// Which components of a vector a "to" tween drives.
enum Axes : unsigned { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesAll = 7 };

struct TweenOptions {
  float time = 1.0f;   // seconds
  float delay = 0.0f;  // seconds before the tween starts (first run only)
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  std::function<void(float)> onUpdate = nullptr;  // value tweens: the current value
  std::function<void(const Params&)> onComplete = nullptr;
  Params onCompleteParams = {};
};

class TweenManager {
 public:
  // Move the local position to target (only the given axes) from where it is
  // when the tween starts.
  long MoveTo(GameObject* go, Vec3 target, const TweenOptions& options, unsigned axes = kAxesAll);
  // Move by delta: each step adds its share, so moves running together add up.
  long MoveBy(GameObject* go, Vec3 delta, const TweenOptions& options);
  // The same additive move (kept as its own verb for callers that use it).
  long MoveAdd(GameObject* go, Vec3 delta, const TweenOptions& options);
  // Turn the local z rotation to degrees from where it is when it starts.
  long RotateTo(GameObject* go, float degrees, const TweenOptions& options);
  // Turn by degrees, additively.
  long RotateAdd(GameObject* go, float degrees, const TweenOptions& options);
  // Scale to target (only the given axes) from the scale at the start.
  long ScaleTo(GameObject* go, Vec3 target, const TweenOptions& options, unsigned axes = kAxesAll);
  // Run a number from 'from' to 'to', calling options.onUpdate each step;
  // owner ties the tween's life to an object.
  long Value(GameObject* owner, float from, float to, const TweenOptions& options);

  // Stop every tween on go (no completion callback).
  void Stop(GameObject* go);
  // Stop one tween by its id.
  void StopId(long id);
  void StopAll();
  // Number of running tweens on go (all when nullptr).
  int Count(const GameObject* go = nullptr) const;

  // Advance every tween by dt seconds of game time.
  void Advance(float dt);
  // Game seconds until a tween next changes something: 0 while one runs, the
  // rest of the shortest delay while all wait, kNever with none (tweens on
  // inactive objects are paused and not counted).
  double NextChangeIn() const;
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Count dt seconds of game time into the delays of waiting tweens only
  // (nothing runs: the loop slept, and no delay ends within dt).
  void AdvanceDelays(double dt);
  // Forget the tweens of an object that is going away.
  void Forget(const GameObject* go);

 private:
  enum class Kind { MoveTo, MoveBy, RotateTo, RotateBy, ScaleTo, Value };
  struct Active {
    long id;
    GameObject* target;
    Kind kind;
    Vec3 from, to;  // for value tweens only x is used
    unsigned axes = kAxesAll;
    TweenOptions options;
    double elapsed = 0;
    bool started = false;
    bool stopped = false;
    bool forward = true;
    float lastEased = 0;
  };
  long Add(GameObject* go, Kind kind, Vec3 to, unsigned axes, const TweenOptions& options);
  void Apply(Active& tw, float eased);
  void Begin(Active& tw);

  std::vector<Active> tweens_;
  std::vector<Active> pending_;  // started by callbacks during Advance
  bool advancing_ = false;
  long nextId_ = 1;
};

}  // namespace engine
