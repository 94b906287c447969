// Our desktop stand-in for the mobile ads SDK. Each ad loads after a short
// delay and reports on a thread of its own, as the SDK does; a rewarded
// video plays as a full-window overlay in the game window with a countdown
// and a close button (closing early earns nothing, the reward comes only
// when the countdown ends); interstitials and banners show as plain
// overlays. Whether ads fill is a setting, so every failure path can run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/main_thread_mailbox.h"
#include "framework/mobile_ads.h"
#include "platform/services/delayed_task_thread.h"

namespace services {

enum class AdFill { Ok, NoFill, Error };

// "ok", "nofill" or "error" to a fill; nothing for any other text.
std::optional<AdFill> ParseAdFill(std::string_view text);

struct LocalAdSettings {
  AdFill fill = AdFill::Ok;
  double loadDelaySeconds = 0.5;  // how long a load (and the start-up) takes
  double videoSeconds = 5;        // how long a rewarded video plays to its reward
};

class LocalAdService : public framework::MobileAds {
 public:
  // The error messages of a failed load.
  static constexpr const char* kNoFillMessage = "No fill.";
  static constexpr const char* kErrorMessage = "Network error: the ad server could not be reached.";
  static constexpr const char* kNotReadyMessage = "The ad is not ready yet.";

  explicit LocalAdService(LocalAdSettings settings = {});
  ~LocalAdService() override;

  // The process's service, with the settings of the app configuration's
  // "LocalAds" (defaults when the configuration cannot be read).
  static LocalAdService& Shared();

  const LocalAdSettings& settings() const { return settings_; }
  void Configure(const LocalAdSettings& settings) { settings_ = settings; }
  void SetFill(AdFill fill) { settings_.fill = fill; }
  // Where the overlays find their texts by key (nullptr: the key itself).
  void SetTextLookup(std::function<std::string(const std::string&)> lookup) { texts_ = std::move(lookup); }
  std::string Text(const std::string& key) const;
  // Read the service's seconds from now (nullptr: the running world's
  // unscaled clock), on the main thread.
  void UseClock(std::function<double()> now) { clock_ = std::move(now); }

  // Move the service's clock to now and deliver every report due by then
  // (on the service's thread; the main thread waits for them). Its hidden
  // object in the running world calls this every frame, and asks the loop
  // to wake for the next report due.
  void Tick();
  // Real seconds until the next report is due (0: now), negative when none waits.
  double SecondsToNextReport() const { return thread_.SecondsToNextTask(); }
  // Run action on the service's thread after delaySeconds of its clock.
  void Report(double delaySeconds, std::function<void()> action) { thread_.Post(delaySeconds, std::move(action)); }
  // Run action on the main thread at the service's next tick (any thread).
  void OnMainThread(std::function<void()> action);
  // Number of reports not yet delivered.
  int PendingReports() const { return thread_.pending(); }

  void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
  void SetRequestConfiguration(const framework::RequestConfiguration& configuration) override {
    requestConfiguration_ = configuration;
  }
  void Initialize(std::function<void()> onComplete) override;
  long SubscribeAppState(std::function<void(framework::AppState)> handler) override;
  void UnsubscribeAppState(long ticket) override;
  // Tell the subscribers the app moved to the background or foreground.
  void NotifyAppState(framework::AppState state);
  std::shared_ptr<framework::BannerAd> CreateBanner(const std::string& adUnitId, framework::AdSize size,
                                                    framework::AdPosition position) override;
  std::shared_ptr<framework::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<framework::RewardedAd> CreateRewarded(const std::string& adUnitId) override;

  // The keywords of the last request made to load an ad.
  std::vector<std::string> lastKeywords() const;
  void NoteRequest(const framework::AdRequest& request);

 private:
  void EnsureHost();
  double Now() const;

  LocalAdSettings settings_;
  engine::MainThreadMailbox mainThread_;
  std::function<std::string(const std::string&)> texts_;
  std::function<double()> clock_;
  double offset_ = 0;  // service seconds minus the world's, so its clock never goes back in a new world
  bool pauseOnBackground_ = false;
  framework::RequestConfiguration requestConfiguration_;
  mutable std::mutex mutex_;
  std::map<long, std::function<void(framework::AppState)>> appStateHandlers_;
  long nextTicket_ = 0;
  std::vector<std::string> lastKeywords_;
  // Last, so it stops before anything its reports use goes away.
  DelayedTaskThread thread_;
};

}  // namespace services
