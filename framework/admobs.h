// The game's ad controller on the scene object "Admob": it starts the ads
// SDK, keeps one banner, one interstitial and one rewarded video, loads them
// again after use, and tells the screens when the player has earned a video
// reward. The SDK reports on threads of its own; every report is handed to
// the main thread and handled there at the next frame, so listeners and the
// reward always run on the main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "framework/ad_listener.h"
#include "engine/main_thread_mailbox.h"
#include "framework/mobile_ads.h"

namespace engine {
class World;
}

namespace framework {

enum class AdKind { Banner, Interstitial, Rewarded };

// What the controller's events tell their listeners.
struct AdEventArgs {
  AdKind kind = AdKind::Rewarded;
  std::string message;  // the SDK's error message of a failure, else empty
};

class Admobs : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Admob";
  static constexpr const char* kTimerKey = "xtimer";

  using Event = Quorvel::AdEvent<AdEventArgs>;

  // Set per scene.
  std::string banner_adid_android;
  std::string inter_adid_android;
  std::string reward_adid_android;
  int timerset = 3;            // an interstitial on every timerset-th ready request
  std::string requestKeyword;  // the one keyword of every ad request
  MobileAds* sdk = nullptr;    // nullptr: the SDK the app installed
  Event OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent, OnUserEarnedRewardEvent,
      OnAdClosedEvent;

  // Run-time state.
  int timer = 0;  // requests left until the next interstitial; kept under "xtimer"
  std::shared_ptr<BannerAd> bannerView;
  std::shared_ptr<InterstitialAd> interstitialAd;
  std::shared_ptr<RewardedAd> rewardedAd;
  bool isRewarded = false;  // a video reward earned and not yet granted

  // The controller on the active object named "Admob", or nullptr.
  static Admobs* Find(engine::World& world);

  // Start the SDK; once it is ready, load an interstitial and a rewarded video.
  void Start() override;
  // Handle what the SDK reported since the last frame.
  void Update() override;
  void OnDestroy() override;

  // Show the rewarded video if there is one (returns at once).
  void RewardShow();
  // Return isRewarded and clear it: a caller grants once per earned reward.
  bool TakeReward();
  // Count an interstitial request; every timerset-th ready one shows.
  void ShowAds();
  // Make and load a bottom banner (replacing the current one).
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  // Make and load a new interstitial (replacing the current one).
  void RequestInterstitial();
  // Make and load a new rewarded video.
  void RequestRewardBasedVideo();

  // Number of SDK reports waiting for the next frame.
  int PendingReports() const { return mailbox_->size(); }

 private:
  MobileAds& Sdk();
  AdRequest NewRequest() const;
  // A handler for an SDK thread that runs then on the main thread.
  std::function<void()> OnMain(std::function<void()> then);
  std::function<void(const AdError&)> OnMainWithError(std::function<void(const AdError&)> then);
  std::function<void(const AdValue&)> PaidStatus(const std::string& what);

  std::shared_ptr<engine::MainThreadMailbox> mailbox_ = std::make_shared<engine::MainThreadMailbox>();
  long appStateTicket_ = 0;
  MobileAds* subscribedTo_ = nullptr;
};

}  // namespace framework

using framework::Admobs;
