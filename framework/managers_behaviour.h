#pragma once

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "framework/callback_object.h"

namespace Quorvel {

// The hidden host "~ManagersBehavior" that survives scene loads and passes
// the app's pause, resume and quit on to every registered object, in the
// order they were registered.
class ManagersBehaviour : public engine::Component {
 public:
  // Registered objects, each once (by identity), in registration order.
  static inline std::vector<CallbackObject*> callbackObjects;
  // The host component, or nullptr before the first registration.
  static inline ManagersBehaviour* Instance = nullptr;

  // Make sure the host exists, then add obj unless it is already registered.
  static void RegisterCallbackObject(CallbackObject* obj) {
    createBehaviorIfNeed();
    if (std::find(callbackObjects.begin(), callbackObjects.end(), obj) == callbackObjects.end())
      callbackObjects.push_back(obj);
  }

  // Remove obj; nothing when it was never registered. Never creates the host.
  static void UnRegisterCallbackObject(CallbackObject* obj) {
    callbackObjects.erase(std::remove(callbackObjects.begin(), callbackObjects.end(), obj), callbackObjects.end());
  }

  // Each pass works on a copy, so a callback may register or unregister
  // objects; newcomers are first called at the next notification.
  void OnApplicationPause(bool pauseStatus) override {
    for (CallbackObject* obj : std::vector<CallbackObject*>(callbackObjects)) engine::Log::Info(obj->ToString());
    for (CallbackObject* obj : std::vector<CallbackObject*>(callbackObjects)) {
      if (pauseStatus)
        obj->OnPause();
      else
        obj->OnResume();
    }
  }

  void OnApplicationQuit() override {
    for (CallbackObject* obj : std::vector<CallbackObject*>(callbackObjects)) obj->OnQuit();
  }

  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  static void createBehaviorIfNeed() {
    engine::World& world = engine::World::Current();
    if (Instance && world.IsAlive(Instance)) return;
    engine::GameObject* host = world.CreateObject("~ManagersBehavior");
    world.DontDestroyOnLoad(host);
    Instance = host->AddComponent<ManagersBehaviour>();
  }
};

}  // namespace Quorvel
