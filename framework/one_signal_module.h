#pragma once

#include "framework/manager_module.h"

namespace Quorvel {

// Push notifications through the push service, started with the Android
// application identifier and sender number of the app configuration.
class OneSignalModule : public NotificationModule {
 public:
  // Start the push service with the configured values as they are; throws
  // std::runtime_error when the configuration asset is missing.
  void OnInitialize() override;
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
};

}  // namespace Quorvel
