/*
 * Passes the --ads choice to the shared ad service, leaving its setting alone when ParseAdFill
 * yields nothing.
 */
#include "platform/sdl/local_ads_setup.h"

#include "platform/services/local_ad_service.h"

namespace platform_sdl {

void ConfigureLocalAds(const LaunchOptions& options) {
  services::LocalAdService& ads = services::LocalAdService::Shared();
  if (const auto fill = services::ParseAdFill(options.adFill)) ads.SetFill(*fill);
}

}  // namespace platform_sdl
