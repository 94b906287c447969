#pragma once

#include "framework/manager_module.h"

namespace Quorvel {

// A notification back end that does nothing.
class DummyNotificationModule : public NotificationModule {
 public:
  void OnInitialize() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
};

}  // namespace Quorvel
