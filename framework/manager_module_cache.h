#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "framework/manager_module.h"
#include "framework/managers_behaviour.h"

namespace Quorvel {

// One instance per module class for the whole process, however many
// managers ask for it.
class ManagerModuleCache {
 public:
  // Module class -> its one instance (owned here for the rest of the run).
  static inline std::map<std::type_index, std::unique_ptr<ManagerModule>> moduleCache;

  // Return the T of the process; the first call makes it, runs its
  // OnInitialize and registers it for pause, resume and quit.
  template <class T>
  static T* GetModule() {
    static_assert(std::is_base_of_v<ManagerModule, T>, "a module class derives from ManagerModule");
    const std::type_index key(typeid(T));
    auto found = moduleCache.find(key);
    if (found == moduleCache.end()) {
      found = moduleCache.emplace(key, std::make_unique<T>()).first;
      found->second->OnInitialize();
      ManagersBehaviour::RegisterCallbackObject(found->second.get());
    }
    return static_cast<T*>(found->second.get());
  }
};

}  // namespace Quorvel
