#pragma once

#include "framework/manager_module.h"
#include "framework/multi_module_manager_base.h"

namespace Quorvel {

// Analytics and attribution, through any number of TrackingModules.
class TrackingManager : public MultiModuleManagerBase<TrackingManager, TrackingModule> {};

}  // namespace Quorvel
