#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/manager_base.h"
#include "framework/manager_module_cache.h"

namespace Quorvel {

// A manager with any number of back ends of interface TModule.
template <class TManager, class TModule>
class MultiModuleManagerBase : public ManagerBase<TManager> {
 public:
  // Every back end, in the order they were added.
  std::vector<TModule*> Modules;

  using ManagerBase<TManager>::Initialize;

  // Make and register a new manager, then append the process's TImpl module.
  template <class TImpl>
  static TManager* Initialize() {
    ManagerBase<TManager>::Initialize();
    return AddModule<TImpl>();
  }

  // Append the process's TImpl module to the current Instance; throws
  // std::logic_error when no manager was made yet.
  template <class TImpl>
  static TManager* AddModule() {
    static_assert(std::is_base_of_v<TModule, TImpl>, "the module class implements the manager's interface");
    TManager* manager = ManagerBase<TManager>::Instance;
    if (!manager) throw std::logic_error("AddModule called before the manager was initialised");
    manager->Modules.push_back(ManagerModuleCache::GetModule<TImpl>());
    return manager;
  }
};

}  // namespace Quorvel
