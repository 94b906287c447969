#pragma once

#include <type_traits>

#include "framework/manager_base.h"
#include "framework/manager_module_cache.h"

namespace Quorvel {

// A manager with one back end of interface TModule.
template <class TManager, class TModule>
class ModuleManagerBase : public ManagerBase<TManager> {
 public:
  // The back end, nullptr until Initialize over a module class ran.
  TModule* Module = nullptr;

  using ManagerBase<TManager>::Initialize;

  // Make and register a new manager (its OnInitialize runs before it has a
  // module), then give it the process's TImpl module.
  template <class TImpl>
  static TManager* Initialize() {
    static_assert(std::is_base_of_v<TModule, TImpl>, "the module class implements the manager's interface");
    TManager* manager = ManagerBase<TManager>::Initialize();
    manager->Module = ManagerModuleCache::GetModule<TImpl>();
    return manager;
  }
};

}  // namespace Quorvel
