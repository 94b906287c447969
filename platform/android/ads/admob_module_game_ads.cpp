// AdMobModule's binding to the game's own ad controller, Admobs, on the
// scene object "Admob".
#include "platform/android/ads/admob_module.h"

namespace Quorvel {

void AdMobModule::BindGameAdController() { admob = nullptr; }

void AdMobModule::RequestGameInterstitialAndVideo() {}

void AdMobModule::ShowGameInterstitial() {}

void AdMobModule::ShowGameVideo() {}

}  // namespace Quorvel
