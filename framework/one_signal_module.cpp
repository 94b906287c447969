/*
 * Looks up the configuration first, so a missing asset throws before any push service call is
 * made.
 */
#include "framework/one_signal_module.h"

#include "framework/config/app_config.h"
#include "platform/services/push_service.h"

namespace Quorvel {

void OneSignalModule::OnInitialize() {
  const OneSignalConfigAndroid& android = AppConfig::Require().OneSignal.Android;
  services::PushService::StartInit(android.AppID, android.GoogleProjectNumber).EndInit();
}

}  // namespace Quorvel
