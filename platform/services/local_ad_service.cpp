/*
 * Runs each ad as a small state machine whose results are posted as delayed reports to the
 * service's own thread. A hidden host object in the running world calls Tick, which moves that
 * thread's clock on and then runs the work queued for the main thread. Loading and showing change
 * an ad's state and post its events, while AdOverlay does the drawing. A table from service to
 * host lets a service find its host again or make a new one when the world has changed.
 */
#include "platform/services/local_ad_service.h"

#include <atomic>

#include "engine/log.h"
#include "engine/world.h"
#include "framework/config/app_config.h"
#include "platform/services/ad_overlay.h"

namespace services {
namespace {

using framework::AdError;
using framework::AdRequest;
using framework::AdValue;
using framework::AppState;

// What an ad reports when it is paid for (a made-up price: this is no real ad).
const AdValue kPaid{"USD", 1000};

// Calls the service's clock every frame and tells it when the app pauses.
class LocalAdHost : public engine::Component {
 public:
  // Set to null when the service is destroyed, which turns the callbacks below into no-ops.
  LocalAdService* service = nullptr;
  void Update() override {
    if (!service) return;
    // Ticks before asking for the next report, so that reports posted during the tick count
    // towards the wake-up time.
    service->Tick();
    // A loop at rest sleeps; reports still to come must wake it.
    if (const double next = service->SecondsToNextReport(); next >= 0) world().activity.WakeInRealtime(next);
  }
  void OnApplicationPause(bool paused) override {
    if (service) service->NotifyAppState(paused ? AppState::Background : AppState::Foreground);
  }
};

// Remembers the object's id beside the pointer, because the pointer alone cannot tell the old host
// from a later component at the same address.
struct HostSlot {
  LocalAdHost* host = nullptr;
  long objectId = 0;
};

std::map<const LocalAdService*, HostSlot>& Hosts() {
  // Never destroyed: the shared service is a static too, made before this
  // table, and its destructor at exit still erases itself from it.
  static auto* hosts = new std::map<const LocalAdService*, HostSlot>;
  return *hosts;
}

// Returns the service's host if it lives in the current world, or null when there is no world, no
// entry or a stale one.
LocalAdHost* LiveHost(const LocalAdService* service) {
  engine::World* world = engine::World::CurrentOrNull();
  auto it = Hosts().find(service);
  if (!world || it == Hosts().end()) return nullptr;
  const HostSlot& slot = it->second;
  // IsAlive has to come first: the id is read through slot.host, which may point to an object
  // already gone.
  const bool live = world->IsAlive(static_cast<const engine::Component*>(slot.host)) &&
                    slot.host->gameObject()->id() == slot.objectId;
  return live ? slot.host : nullptr;
}

// An ad goes from Idle through Loading to Loaded or Failed, and a full-window ad on to Showing and
// Used. A new Load may start from any state but Showing and Destroyed, and Destroyed is final.
enum class State { Idle, Loading, Loaded, Failed, Showing, Used, Destroyed };

// What every kind of local ad shares: its unit, its state and its load.
template <class Base>
class LocalAd : public Base, public std::enable_shared_from_this<LocalAd<Base>> {
 public:
  // Keeps a reference to the service, so the service must outlive its ads.
  LocalAd(LocalAdService& service, std::string unit) : service_(service), unit_(std::move(unit)) {}

  void Load(const AdRequest& request) override {
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    state_ = State::Loading;
    service_.NoteRequest(request);
    // The fill is fixed when the load starts; a SetFill during the delay affects later loads.
    const AdFill fill = service_.settings().fill;
    // The shared pointer keeps the ad alive until its report has run, even if the game drops it
    // meanwhile.
    auto self = this->shared_from_this();
    service_.Report(service_.settings().loadDelaySeconds, [self, fill] {
      // Drops the report of an ad destroyed while loading. It also makes two quick loads give one
      // result: the first report leaves Loading, and the second then finds nothing to do.
      if (self->state_ != State::Loading) return;
      if (fill == AdFill::Ok) {
        self->state_ = State::Loaded;
        if (self->events.onLoaded) self->events.onLoaded();
        self->AfterLoaded();
      } else {
        self->state_ = State::Failed;
        const AdError error{fill == AdFill::NoFill ? LocalAdService::kNoFillMessage : LocalAdService::kErrorMessage};
        if (self->events.onFailedToLoad) self->events.onFailedToLoad(error);
      }
    });
  }
  void Destroy() override { state_ = State::Destroyed; }
  bool Loaded() const { return state_ == State::Loaded; }

 protected:
  virtual void AfterLoaded() {}
  // Report a show that cannot happen; return true if the ad can show now.
  bool CanShow() {
    // Only Loaded can show, so an ad that is already showing or used up gets the not-ready error
    // until it is loaded again.
    if (state_ == State::Loaded) return true;
    auto self = this->shared_from_this();
    service_.Report(0, [self] {
      if (self->events.onFailedToShow) self->events.onFailedToShow(AdError{LocalAdService::kNotReadyMessage});
    });
    return false;
  }
  // Report the opening and the impression of a full-window ad.
  void ReportOpened() {
    // The state changes at once, before the events are delivered, so a second Show straight after
    // the first is turned down.
    state_ = State::Showing;
    auto self = this->shared_from_this();
    service_.Report(0, [self] {
      if (self->events.onOpening) self->events.onOpening();
      if (self->events.onImpression) self->events.onImpression();
      if (self->events.onPaid) self->events.onPaid(kPaid);
    });
  }
  // Returns the callback for the overlay to run when it closes. The closed event is posted from
  // inside it, so it goes to the service's thread like the other events.
  std::function<void()> ReportClosed() {
    auto self = this->shared_from_this();
    return [self] {
      // An ad destroyed while on screen stays Destroyed rather than becoming Used, which would let
      // it load again.
      if (self->state_ == State::Showing) self->state_ = State::Used;
      self->service_.Report(0, [self] {
        if (self->events.onClosed) self->events.onClosed();
      });
    };
  }

  LocalAdService& service_;
  std::string unit_;
  // Atomic because the main thread and the service's thread both read and write it.
  std::atomic<State> state_{State::Idle};
};

class LocalInterstitial : public LocalAd<framework::InterstitialAd> {
 public:
  using LocalAd::LocalAd;
  bool IsLoaded() const override { return Loaded(); }
  void Show() override {
    if (!CanShow()) return;
    ReportOpened();
    AdOverlay::OpenInterstitial(service_, ReportClosed());
  }
};

class LocalRewarded : public LocalAd<framework::RewardedAd> {
 public:
  using LocalAd::LocalAd;
  bool IsLoaded() const override { return Loaded(); }
  void Show() override {
    if (!CanShow()) return;
    ReportOpened();
    auto self = std::static_pointer_cast<LocalRewarded>(shared_from_this());
    // The first callback reports the reward and the last one the close; each is posted to the
    // service's thread, and self keeps the ad alive while the overlay holds them.
    AdOverlay::OpenVideo(
        service_, service_.settings().videoSeconds,
        [self] {
          self->service_.Report(0, [self] {
            if (self->onUserEarnedReward) self->onUserEarnedReward();
          });
        },
        ReportClosed());
  }
};

// A banner stays Loaded while it is up, unlike the full-window ads. Hide followed by Show
// therefore opens a new strip without another load, and reports another impression.
class LocalBanner : public LocalAd<framework::BannerAd> {
 public:
  using LocalAd::LocalAd;
  // A banner shows as soon as it has loaded, unless it was hidden.
  void Show() override {
    // Before the load is done this just clears the flag, and AfterLoaded puts the strip up later.
    hidden_ = false;
    if (state_ == State::Loaded) PutUp();
  }
  void Hide() override {
    hidden_ = true;
    TakeDown();
  }
  void Destroy() override {
    // The state is set before the strip comes down, so a PutUp still queued for the main thread
    // finds Destroyed and does nothing.
    LocalAd::Destroy();
    TakeDown();
  }

 private:
  void AfterLoaded() override {
    // Only the main thread may touch the screen.
    auto self = std::static_pointer_cast<LocalBanner>(shared_from_this());
    service_.OnMainThread([self] {
      // Checked again here because the banner may have been hidden or destroyed between the load
      // report and this tick.
      if (!self->hidden_ && self->state_ == State::Loaded) self->PutUp();
    });
  }
  void PutUp() {
    engine::World* world = engine::World::CurrentOrNull();
    // A strip that is still alive is kept, so a repeated Show or a reload does not stack a second
    // one. One that went away with its world is replaced.
    if (!world || (strip_ && world->IsAlive(strip_))) return;
    strip_ = AdOverlay::OpenBanner(service_);
    auto self = shared_from_this();
    service_.Report(0, [self] {
      if (self->events.onImpression) self->events.onImpression();
      if (self->events.onPaid) self->events.onPaid(kPaid);
    });
  }
  void TakeDown() {
    engine::World* world = engine::World::CurrentOrNull();
    if (world && strip_ && world->IsAlive(strip_)) world->Destroy(strip_->gameObject());
    strip_ = nullptr;
  }

  bool hidden_ = false;  // main thread only
  AdOverlay* strip_ = nullptr;
};

// Without a configuration the struct's defaults stand, and a Fill text that ParseAdFill does not
// know counts as Ok.
LocalAdSettings SettingsFromConfig() {
  LocalAdSettings settings;
  Quorvel::AppConfig* config = Quorvel::AppConfig::Instance();
  if (!config) return settings;
  const Quorvel::LocalAdsConfig& local = config->LocalAds;
  settings.fill = ParseAdFill(local.Fill).value_or(AdFill::Ok);
  settings.loadDelaySeconds = local.LoadDelaySec;
  settings.videoSeconds = local.VideoSeconds;
  return settings;
}

}  // namespace

std::optional<AdFill> ParseAdFill(std::string_view text) {
  if (text == "ok") return AdFill::Ok;
  if (text == "nofill") return AdFill::NoFill;
  if (text == "error") return AdFill::Error;
  return std::nullopt;
}

LocalAdService::LocalAdService(LocalAdSettings settings) : settings_(settings) {}

LocalAdService::~LocalAdService() {
  if (LocalAdHost* host = LiveHost(this)) {
    // Cleared before the object is destroyed, so a callback that still reaches the host cannot use
    // the dying service.
    host->service = nullptr;
    host->world().Destroy(host->gameObject());
  }
  Hosts().erase(this);
}

LocalAdService& LocalAdService::Shared() {
  // The configuration is read once, on the first call; later changes go through Configure or
  // SetFill.
  static LocalAdService shared(SettingsFromConfig());
  return shared;
}

std::string LocalAdService::Text(const std::string& key) const { return texts_ ? texts_(key) : key; }

void LocalAdService::OnMainThread(std::function<void()> action) { mainThread_.Post(std::move(action)); }

// A clock given to UseClock wins. With no world the time stands still at the thread's last value.
double LocalAdService::Now() const {
  if (clock_) return clock_();
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->clock.realtime() + offset_ : thread_.now();
}

// Called by the methods that create ads, initialize or subscribe, so the first such call in a new
// world gives the service a host there. If the service stands at 12.5 seconds and the world at
// 0.5, offset_ becomes 12, and world time 1.5 then reads as 13.5.
void LocalAdService::EnsureHost() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || LiveHost(this)) return;
  // A new world's clock starts again at 0; the service's own goes on.
  offset_ = thread_.now() - world->clock.realtime();
  engine::GameObject* go = world->CreateObject("~LocalAdService");
  // Without this a scene change would remove the host and the reports would stop coming.
  world->DontDestroyOnLoad(go);
  auto* host = go->AddComponent<LocalAdHost>();
  host->service = this;
  Hosts()[this] = HostSlot{host, go->id()};
}

void LocalAdService::Tick() {
  // Due reports come first, so a banner whose load ends in this tick can also go up in it.
  thread_.AdvanceTo(Now());
  for (auto& action : mainThread_.TakeAll()) action();
}

void LocalAdService::Initialize(std::function<void()> onComplete) {
  EnsureHost();
  Report(settings_.loadDelaySeconds, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

long LocalAdService::SubscribeAppState(std::function<void(AppState)> handler) {
  EnsureHost();
  std::lock_guard lock(mutex_);
  // Tickets start at 1 and are not reused, so 0 never names a subscription.
  appStateHandlers_[++nextTicket_] = std::move(handler);
  return nextTicket_;
}

void LocalAdService::UnsubscribeAppState(long ticket) {
  std::lock_guard lock(mutex_);
  appStateHandlers_.erase(ticket);
}

void LocalAdService::NotifyAppState(AppState state) {
  Report(0, [this, state] {
    std::map<long, std::function<void(AppState)>> handlers;
    {
      std::lock_guard lock(mutex_);
      // The handlers are copied and then called without the lock, so one may subscribe or
      // unsubscribe without a deadlock. A handler removed after the copy is still called this
      // once.
      handlers = appStateHandlers_;
    }
    for (auto& [ticket, handler] : handlers) handler(state);
  });
}

std::shared_ptr<framework::BannerAd> LocalAdService::CreateBanner(const std::string& adUnitId, framework::AdSize,
                                                                  framework::AdPosition) {
  EnsureHost();
  // The ads have to be made as shared pointers, because their reports call shared_from_this.
  return std::make_shared<LocalBanner>(*this, adUnitId);
}

std::shared_ptr<framework::InterstitialAd> LocalAdService::CreateInterstitial(const std::string& adUnitId) {
  EnsureHost();
  return std::make_shared<LocalInterstitial>(*this, adUnitId);
}

std::shared_ptr<framework::RewardedAd> LocalAdService::CreateRewarded(const std::string& adUnitId) {
  EnsureHost();
  return std::make_shared<LocalRewarded>(*this, adUnitId);
}

void LocalAdService::NoteRequest(const AdRequest& request) {
  std::lock_guard lock(mutex_);
  lastKeywords_ = request.keywords;
}

std::vector<std::string> LocalAdService::lastKeywords() const {
  std::lock_guard lock(mutex_);
  return lastKeywords_;
}

}  // namespace services
