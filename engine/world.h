// The world: every scene object, the scenes, the frame step, and the clocks,
// tweens, routines and input that run inside it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/activity.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace engine {

class AudioDevice;

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game runs in (the one made last that still exists).
  static World& Current();
  static World* CurrentOrNull();

  Clock clock;
  TweenManager tweens;
  Input input{*this};
  // Whether the loop has anything to step or draw (see activity.h).
  Activity activity{clock};
  // Where audio sources play (a silent recording device unless the front end
  // sets one).
  AudioDevice& audio() const { return *audio_; }
  void SetAudioDevice(AudioDevice* device);

  // Make an empty active object (a root when parent is nullptr).
  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  // Make an object from a registered template path ("Matches/matchA").
  GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
  // Mark go and its descendants for destruction at the end of the frame.
  void Destroy(GameObject* go);
  // Keep go's root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* go);
  bool IsAlive(const GameObject* go) const;
  bool IsAlive(const Component* c) const;

  // The first active object named name, in creation order, or nullptr.
  GameObject* Find(const std::string& name) const;
  // The first object named name, active or not.
  GameObject* FindIncludingInactive(const std::string& name) const;
  // Active objects tagged tag, in creation order.
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* c = go->GetComponent<T>(); c && (includeInactive || c->enabled)) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (auto& go : objects_)
      if (!go->destroyed() && go->activeInHierarchy())
        if (T* c = go->GetComponent<T>()) out.push_back(c);
    return out;
  }
  // Every live object in drawing order: roots in creation order, each
  // followed by its children in child order (later is drawn on top).
  std::vector<GameObject*> DrawOrder() const;
  size_t objectCount() const { return objects_.size(); }

  // Register a scene builder under a name (process-wide).
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  // Load a scene at the end of this frame: every object not kept across
  // loads is destroyed, then the builder runs.
  void LoadScene(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  // Run action at the end of this step (the next one, called between steps), before deferred
  // destruction and scene loads: a change that must not happen while the step still runs.
  void AtEndOfStep(std::function<void()> action) { endOfStep_.push_back(std::move(action)); }

  // Run one logical frame: start new components, update, routines, invokes,
  // tweens, trigger contacts, then deferred destruction and scene loads.
  void Step();
  // After a pass of the front end's loop (call once per pass): step now,
  // draw, or sleep how long. Compares the picture with the previous call's.
  FrameDemand Demand();
  // The loop slept realSeconds with no step: move the clocks and the tween
  // delays on, but never past the next timed thing (a step takes it).
  void SkipIdle(double realSeconds);
  // Real seconds until the next routine, invoke, tween or asked-for wake is
  // due (0: something runs every step; FrameDemand::kForever: nothing).
  double SecondsToNextTimedThing() const;

  // Tell every component the application paused or resumed.
  void Pause(bool paused);
  // Tell every component the application is quitting.
  void Quit();

  long StartRoutine(Component* owner, Routine routine);
  void StopRoutine(long id);
  void StopRoutines(const Component* owner);
  int RoutineCount() const;
  void ScheduleInvoke(Component* owner, const std::string& name, float delay);
  void CancelInvoke(const Component* owner, const std::string& name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

 private:
  friend class GameObject;
  struct RunningRoutine {
    long id;
    Component* owner;
    Routine routine;
  };
  struct PendingInvoke {
    Component* owner;
    std::string name;
    double due;
  };

  void StartAndUpdate();
  void RunRoutines();
  void RunInvokes();
  void EndOfFrame();
  void FlushDestroyed();
  void DestroyNow(GameObject* go);
  void RegisterComponent(Component* c) { liveComponents_.insert(c); }
  std::vector<Component*> ActiveComponents() const;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_set<const GameObject*> liveObjects_;
  std::unordered_set<const Component*> liveComponents_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<RunningRoutine> routines_;
  std::vector<PendingInvoke> invokes_;
  std::vector<std::function<void()>> endOfStep_;
  std::string pendingScene_;
  std::string activeScene_;
  long nextRoutineId_ = 1;
  std::unique_ptr<AudioDevice> ownAudio_;
  AudioDevice* audio_ = nullptr;
  World* previous_ = nullptr;
};

}  // namespace engine
