/*
 * Gives a test its own AdMobModule, built from JSON in a temporary folder, and a way to push SDK
 * events through it. The constructor clears state that outlives a rig, so calls logged later
 * belong to this test. Start has to run before module() is used, and Settle lets queued work land
 * before results are read.
 */
#include "tests/android/ad_rig.h"

#include <fstream>

#include "engine/application.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "framework/config/app_config.h"
#include "platform/android/bridge/java_object.h"
#include "tests/android/jvm_environment.h"

namespace android_test {

std::string AdConfigJson(const std::vector<std::string>& mediation, const std::string& extraUnit) {
  std::string classes;
  // Joins the names as quoted JSON strings, so A and B give "A", "B" and an empty list gives [];
  // nothing is escaped.
  for (const std::string& name : mediation) classes += (classes.empty() ? "\"" : ", \"") + name + "\"";
  return R"({"AdMob": {"Android": {"AppId": "app~android", "AdUnitList": [
      {"Category": "BannerFooter", "AdUnitId": ")" + std::string(kBannerUnit) + R"(", "AdType": "BannerView", "AdSize": "Size_320x50"},
      {"Category": "RectangleClear", "AdUnitId": ")" + std::string(kRectangleUnit) + R"(", "AdType": "BannerView", "AdSize": "Size_300x250", "AutoLoad": false},
      {"Category": "InterstitialNext", "AdUnitId": ")" + std::string(kInterstitialUnit) + R"(", "AdType": "Interstitial"},
      {"Category": "VideoHint", "AdUnitId": ")" + std::string(kVideoUnit) + R"(", "AdType": "RewardBasedVideo"})" +
         (extraUnit.empty() ? "" : ", " + extraUnit) + R"(]},
    "AdMobModuleClassNameList": [)" + classes + "]}}";
}

AdRig::AdRig() {
  // Preferences the game ad controller keeps stay in the test's folder.
  engine::Application::SetPersistentDataPath(resources_.path().string());
  engine::PlayerPrefs::Reload();
  java_bridge::JavaClass::Find("standin/AdSdk").CallStatic<void>("reset");
  ClearCallLog();
  TakeJniWarnings();
}

AdRig::~AdRig() {
  // Events still under way end before the module goes.
  DrainUiThread();
  module_.reset();
  Quorvel::AppConfig::Discard();
}

void AdRig::Start(const std::string& configJson) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything reads it.
  std::ofstream(resources_.path() / "AppConfig.json") << configJson;
  engine::Resources::SetRoots({resources_.path()});
  Quorvel::AppConfig::Discard();
  module_ = std::make_unique<Quorvel::AdMobModule>();
  module_->OnInitialize();
  Settle();
}

void AdRig::Fire(const std::string& adUnitId, const std::string& event, int errorCode, int count) {
  java_bridge::JavaClass::Find("standin/AdSdk").CallStatic<void>("fire", adUnitId, event, errorCode, count);
}

void AdRig::Settle() {
  DrainUiThread();
  // The frame may run what the UI thread posted and post UI work of its own, hence a drain on each
  // side.
  driver_.Step();
  DrainUiThread();
}

}  // namespace android_test
