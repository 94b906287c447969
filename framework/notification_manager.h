#pragma once

#include "framework/manager_module.h"
#include "framework/module_manager_base.h"

namespace Quorvel {

// Push notifications, through one NotificationModule.
class NotificationManager : public ModuleManagerBase<NotificationManager, NotificationModule> {};

}  // namespace Quorvel
