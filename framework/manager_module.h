#pragma once

#include "framework/callback_object.h"

namespace Quorvel {

// A back end of a manager; made once per process by ManagerModuleCache.
class ManagerModule : public CallbackObject {
 public:
  // Runs once, right after the module is made.
  virtual void OnInitialize() = 0;
};

// A back end of NotificationManager.
class NotificationModule : public ManagerModule {};

// A back end of TrackingManager.
class TrackingModule : public ManagerModule {};

}  // namespace Quorvel
