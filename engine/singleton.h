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
    // The registered address may belong to a component of an earlier world
    // or a later object: trust it only while it is live and on the same object.
    const bool registered = instance_ && world->IsAlive(static_cast<const Component*>(instance_)) &&
                            instance_->gameObject()->id() == instanceObjectId_;
    if (!registered) {
      instance_ = world->FindObjectOfType<T>();
      instanceObjectId_ = instance_ ? instance_->gameObject()->id() : 0;
    }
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
  static inline long instanceObjectId_ = 0;
};

}  // namespace engine
