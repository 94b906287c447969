// Base for scene components of which one instance is wanted. Instance finds
// the registered one (or searches the scene for it); a second instance
// destroys its own object when it is created.
#pragma once

#include "engine/world.h"

namespace engine {

template <class T>
class Singleton : public Component {
 public:
  // Set in the scene: the object survives scene loads.
  bool Persistent = false;

  // The registered component, or the first active one found in the scene
  // (then registered); nullptr when there is none.
  static T* Instance() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    if (!instance_ || !world->IsAlive(instance_)) instance_ = world->FindObjectOfType<T>();
    return instance_;
  }

  void Awake() override {
    if (Instance() != static_cast<T*>(this)) {
      world().Destroy(gameObject());
      return;
    }
    if (Persistent) world().DontDestroyOnLoad(gameObject());
    Setup();
  }

  // Runs once when the instance's object is created.
  virtual void Setup() {}

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace engine
