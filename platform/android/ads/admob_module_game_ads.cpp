// AdMobModule's binding to the game's own ad controller, Admobs, on the
// scene object "Admob": the module's start asks it for an interstitial and a
// video, and the module's two shows go through it first.
#include "engine/log.h"
#include "framework/admobs.h"
#include "platform/android/ads/admob_module.h"

namespace Quorvel {

void AdMobModule::BindGameAdController() {
  admob = framework::Admobs::Find(engine::World::Current());
  // A scene without the controller still gets the module's own ads.
  if (!admob) engine::Log::Warn("AdMobModule: no game ad controller on a scene object named \"Admob\"");
}

void AdMobModule::RequestGameInterstitialAndVideo() {
  if (!admob) return;
  admob->RequestInterstitial();
  admob->RequestRewardBasedVideo();
}

void AdMobModule::ShowGameInterstitial() {
  if (admob && engine::World::Current().IsAlive(admob)) admob->ShowAds();
}

void AdMobModule::ShowGameVideo() {
  if (admob && engine::World::Current().IsAlive(admob)) admob->RewardShow();
}

}  // namespace Quorvel
