/*
 * Starts the chosen push service with the configured Android values, or logs a warning when there
 * is none.
 */
#include "framework/one_signal_module.h"

#include "engine/log.h"
#include "framework/config/app_config.h"
#include "framework/push_backend.h"

namespace Quorvel {

void OneSignalModule::OnInitialize() {
  const OneSignalConfigAndroid& android = AppConfig::Require().OneSignal.Android;
  // The service must be chosen beforehand: ManagerModuleCache runs this once, so a later choice is
  // not started here.
  if (framework::PushBackend* push = framework::ChosenPushBackend()) {
    push->Start(android.AppID, android.GoogleProjectNumber);
  } else {
    engine::Log::Warn("no push service was chosen at start-up; push notifications stay off");
  }
}

}  // namespace Quorvel
