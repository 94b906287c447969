/*
 * Requests and shows banner, interstitial and rewarded ads, and turns the SDK's reports into
 * events for the game. OnMain and its variants wrap each handler so that a report is only posted
 * to a shared mailbox; Update empties the mailbox, so handlers run inside the frame step. Start
 * initializes the SDK, whose completion requests the first interstitial and rewarded ad, and
 * closing either kind requests its successor. The outcome of a rewarded video waits in flags that
 * TakeReward and TakeClosedEarly read and clear.
 */
#include "framework/admobs.h"

#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "framework/admob_object.h"
#include "presentation/sound_controller.h"

namespace framework {
namespace {

void Status(const std::string& text) { engine::Log::Info(text); }

}  // namespace

Admobs* Admobs::Find(engine::World& world) {
  engine::GameObject* go = world.Find(kObjectName);
  return go ? go->GetComponent<Admobs>() : nullptr;
}

// An SDK set on this component goes before the installed one; the choice is made anew on each
// call.
MobileAds& Admobs::Sdk() { return sdk ? *sdk : CurrentMobileAds(); }

AdRequest Admobs::NewRequest() const { return AdRequest{{requestKeyword}}; }

std::function<void()> Admobs::OnMain(std::function<void()> then) {
  // Reports go through the mailbox, never straight to this component: the
  // SDK may report after the scene that held it is gone.
  return [mailbox = mailbox_, then = std::move(then)] { mailbox->Post(then); };
}

// Copies the error into the posted action, because the SDK's reference need not last until Update
// runs it.
std::function<void(const AdError&)> Admobs::OnMainWithError(std::function<void(const AdError&)> then) {
  return [mailbox = mailbox_, then = std::move(then)](const AdError& error) {
    mailbox->Post([then, error] { then(error); });
  };
}

// Captures the text and the mailbox but not this component, as it only writes to the log.
std::function<void(const AdValue&)> Admobs::PaidStatus(const std::string& what) {
  return [mailbox = mailbox_, what](const AdValue& value) {
    mailbox->Post([what, value] {
      Status(what + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros));
    });
  };
}

void Admobs::Start() {
  // A loop at rest sleeps: a report from the SDK's thread wakes it. The
  // mailbox can outlive this component; the world it wakes cannot.
  mailbox_->SetWaker([activity = &world().activity] { activity->WakeFromAnyThread(); });
  MobileAds& ads = Sdk();
  ads.SetiOSAppPauseOnBackground(true);
  ads.SetRequestConfiguration(RequestConfiguration{ChildDirectedTreatment::Unspecified});
  // The completion may arrive during this call or later; either way the first requests wait for an
  // Update.
  ads.Initialize(OnMain([this] {
    Status("Initialization complete.");
    RequestInterstitial();
    RequestRewardBasedVideo();
  }));
  appStateTicket_ = ads.SubscribeAppState([mailbox = mailbox_](AppState state) {
    mailbox->Post([state] { Status(std::string("App State is ") + AppStateName(state)); });
  });
  // Remembered because Sdk() may return another SDK by the time OnDestroy unsubscribes, and the
  // ticket belongs to this one.
  subscribedTo_ = &ads;
  // The countdown carries on from the stored value; timerset serves only when none is stored.
  timer = engine::PlayerPrefs::GetInt(kTimerKey, timerset);
  isRewarded = false;
}

void Admobs::Update() {
  // Only this component runs its mailbox, so the actions may use it freely.
  for (auto& action : mailbox_->TakeAll()) action();
}

// The waker points into the world, while SDK callbacks may still hold the mailbox, so it is
// cleared here. Reports posted afterwards are not run, since Update was what ran them.
void Admobs::OnDestroy() {
  mailbox_->SetWaker(nullptr);
  if (subscribedTo_) subscribedTo_->UnsubscribeAppState(appStateTicket_);
  subscribedTo_ = nullptr;
}

// Clears videoEarned_ so that a reward from an earlier video cannot count for this one. Does
// nothing until a rewarded ad has been requested.
void Admobs::RewardShow() {
  if (!rewardedAd) return;
  videoEarned_ = false;
  rewardedAd->Show();
}

// Reads and clears in one step, so an earned reward is handed out once.
bool Admobs::TakeReward() { return std::exchange(isRewarded, false); }

bool Admobs::TakeClosedEarly() { return std::exchange(closedEarly, false); }

// Shows an ad on every timerset-th call that finds one loaded: from 3, two calls bring the timer
// to 2 and 1, and the third shows the ad and sets it back to 3. Calls without a loaded ad leave
// the countdown alone.
void Admobs::ShowAds() {
  if (!interstitialAd || !interstitialAd->IsLoaded()) {
    Status("Interstitial ad is not ready yet.");
    return;
  }
  --timer;
  if (timer <= 0) {
    interstitialAd->Show();
    Status("Showroi");
    timer = timerset;
  }
  // Saved on each counted call, so leaving the game does not restart the countdown.
  engine::PlayerPrefs::SetInt(kTimerKey, timer);
}

void Admobs::RequestBanner() {
  Status("Requesting Banner ad.");
  // Assigning the new banner only drops this reference to the old one, so the old one is told to
  // go first.
  if (bannerView) bannerView->Destroy();
  bannerView = Sdk().CreateBanner(banner_adid_android, AdSize::Banner(), AdPosition::Bottom);
  AdEvents& e = bannerView->events;
  e.onLoaded = OnMain([this] { OnAdLoadedEvent.Invoke({AdKind::Banner, {}}); });
  e.onFailedToLoad = OnMainWithError([this](const AdError& error) {
    OnAdFailedToLoadEvent.Invoke({AdKind::Banner, error.message});
  });
  e.onOpening = OnMain([this] { OnAdOpeningEvent.Invoke({AdKind::Banner, {}}); });
  e.onClosed = OnMain([this] { OnAdClosedEvent.Invoke({AdKind::Banner, {}}); });
  e.onPaid = PaidStatus("Banner ad received a paid event.");
  // Load comes after the handlers are set, because an SDK may report from inside the call.
  bannerView->Load(NewRequest());
}

void Admobs::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void Admobs::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// The reset makes ShowBanner and HideBanner do nothing until the next RequestBanner.
void Admobs::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}

void Admobs::RequestInterstitial() {
  Status("Requesting Interstitial ad.");
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = Sdk().CreateInterstitial(inter_adid_android);
  AdEvents& e = interstitialAd->events;
  e.onLoaded = OnMain([this] {
    Status("Interstitial ad loaded.");
    OnAdLoadedEvent.Invoke({AdKind::Interstitial, {}});
  });
  e.onFailedToLoad = OnMainWithError([this](const AdError& error) {
    Status("Interstitial ad failed to load with error: " + error.message);
    OnAdFailedToLoadEvent.Invoke({AdKind::Interstitial, error.message});
  });
  e.onOpening = OnMain([this] {
    Status("Interstitial ad opening.");
    OnAdOpeningEvent.Invoke({AdKind::Interstitial, {}});
  });
  // Runs from the mailbox's copy of the handler, so it survives the release of the ad that held
  // the original. Listeners are told last and find the next request already made.
  e.onClosed = OnMain([this] {
    Status("Interstitial ad closed.");
    if (interstitialAd) interstitialAd->Destroy();
    // Without this, RequestInterstitial would call Destroy on the same ad a second time.
    interstitialAd.reset();
    RequestInterstitial();
    OnAdClosedEvent.Invoke({AdKind::Interstitial, {}});
  });
  e.onImpression = OnMain([] { Status("Interstitial ad recorded an impression."); });
  e.onFailedToShow = OnMainWithError([](const AdError&) { Status("Interstitial ad failed to show."); });
  e.onPaid = PaidStatus("Interstitial ad received a paid event.");
  interstitialAd->Load(NewRequest());
  Status("Leule");
}

void Admobs::RequestRewardBasedVideo() {
  rewardedAd = Sdk().CreateRewarded(reward_adid_android);
  AdEvents& e = rewardedAd->events;
  e.onLoaded = OnMain([this] { OnAdLoadedEvent.Invoke({AdKind::Rewarded, {}}); });
  e.onFailedToLoad = OnMainWithError([this](const AdError& error) {
    OnAdFailedToLoadEvent.Invoke({AdKind::Rewarded, error.message});
  });
  e.onOpening = OnMain([this] { OnAdOpeningEvent.Invoke({AdKind::Rewarded, {}}); });
  e.onFailedToShow = OnMainWithError([this](const AdError& error) {
    OnAdFailedToShowEvent.Invoke({AdKind::Rewarded, error.message});
  });
  e.onClosed = OnMain([this] {
    // The reward comes before the close; a close without one ended the video early.
    closedEarly = !videoEarned_;
    // Replaces rewardedAd before listeners hear of the close, so a RewardShow call from one of
    // them acts on the new ad.
    RequestRewardBasedVideo();
    OnAdClosedEvent.Invoke({AdKind::Rewarded, {}});
  });
  rewardedAd->onUserEarnedReward = OnMain([this] {
    // The game's sound comes back, as the player had it: switching it on here
    // would overwrite a player's choice of silence.
    presentation::SoundController::resume();
    // Two flags, because they end at different times: isRewarded lasts until the game takes it,
    // videoEarned_ until the next RewardShow. The close handler thus still sees the reward if
    // TakeReward was called in between.
    isRewarded = true;
    videoEarned_ = true;
    OnUserEarnedRewardEvent.Invoke({AdKind::Rewarded, {}});
  });
  rewardedAd->Load(NewRequest());
}

}  // namespace framework
