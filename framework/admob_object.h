// Where the game's ad controllers get their SDK, and the one-line way a
// scene builder adds the "Admob" object.
#pragma once

#include "engine/world.h"
#include "framework/admobs.h"
#include "framework/mobile_ads.h"

namespace framework {

// The SDK behind the game's ad controllers: the one start-up installed (a
// phone's real SDK, the desktop's local ad service), else one whose every
// load fails, saying no ad service was chosen.
MobileAds& CurrentMobileAds();
// Install sdk (nullptr: none); it must outlive its use.
void InstallMobileAds(MobileAds* sdk);

// Add the scene object "Admob" with its controller set up from the app
// configuration (ad units of the banner, interstitial and video
// placements, the request keyword) to the scene being built.
Admobs* AddAdmobObject(engine::World& world);

}  // namespace framework
