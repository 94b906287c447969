// What the game needs of a mobile ads SDK: start-up, app-state notices, and
// banner, interstitial and rewarded ad objects that load with a request and
// report what happens to them. The desktop build plugs in our local ad
// service; a phone build plugs in the real SDK behind the same interface.
//
// Threads: every operation is called on the main thread; every event and
// completion handler may be called on a thread of the SDK's own. Handlers are
// set before the ad is loaded and not changed afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {

struct AdError {
  std::string message;
};

// What an ad earned, as the SDK reports it with a paid event.
struct AdValue {
  std::string currencyCode;
  std::int64_t valueMicros = 0;
};

// A request for one load; the only targeting the game sends is keywords.
struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };
enum class AppState { Foreground, Background };

// The name the log uses for a state: "Foreground" or "Background".
inline const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

enum class ChildDirectedTreatment { Unspecified, Yes, No };

struct RequestConfiguration {
  ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
};

// The events one ad object raises. Any may be empty.
struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void()> onClosed;
  std::function<void()> onImpression;
  std::function<void(const AdValue&)> onPaid;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  AdEvents events;
  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Take the banner off the screen for good; it raises nothing more.
  virtual void Destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  AdEvents events;
  virtual void Load(const AdRequest& request) = 0;
  // Return true once it has loaded and until it is shown.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  AdEvents events;
  // Raised once per video watched far enough to earn its reward.
  std::function<void()> onUserEarnedReward;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Play the video over the app; returns at once. An ad that is not loaded
  // raises onFailedToShow.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class MobileAds {
 public:
  virtual ~MobileAds() = default;
  // Pause the app while an ad is open in the background (an iOS option).
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // Start the SDK; onComplete runs (on an SDK thread) once it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Call handler whenever the app moves to the foreground or background;
  // return the ticket that ends the subscription.
  virtual long SubscribeAppState(std::function<void(AppState)> handler) = 0;
  virtual void UnsubscribeAppState(long ticket) = 0;
  virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) = 0;
};

}  // namespace framework
