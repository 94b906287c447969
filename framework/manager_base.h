#pragma once

#include <memory>
#include <vector>

#include "framework/callback_object.h"
#include "framework/managers_behaviour.h"

namespace Quorvel {

// Base of a process-wide manager T. Managers are never destroyed: each one
// made stays registered for pause, resume and quit for the rest of the run.
template <class T>
class ManagerBase : public CallbackObject {
 public:
  // The manager made last, or nullptr before Initialize.
  static inline T* Instance = nullptr;

  virtual void OnInitialize() {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}

  // Make a new T, run its init and return it as the new Instance (a second
  // call makes a second manager; the first stays registered).
  static T* Initialize() {
    created_.push_back(std::make_unique<T>());
    Instance = created_.back().get();
    static_cast<ManagerBase*>(Instance)->init();
    return Instance;
  }

 protected:
  // Runs OnInitialize, then registers the manager.
  virtual void init() {
    OnInitialize();
    ManagersBehaviour::RegisterCallbackObject(this);
  }

 private:
  static inline std::vector<std::unique_ptr<T>> created_;
};

}  // namespace Quorvel
