#include "game/ad_link.h"

#include "engine/world.h"

#if __has_include("framework/admobs.h")
#include "framework/admobs.h"
#define GAME_HAS_ADMOBS 1
#endif

namespace game {

#ifdef GAME_HAS_ADMOBS

AdController* FindAdController(engine::World& world) { return framework::Admobs::Find(world); }

void ShowRewardedVideo(AdController* admob) {
  if (admob) admob->RewardShow();
}

bool TakeEarnedReward(AdController* admob) { return admob && admob->TakeReward(); }

std::optional<std::string> RewardedVideoProblem(AdController* admob) {
  // Not loaded yet, no fill, or a failed load: there is nothing to show now.
  if (!admob || !admob->rewardedAd || !admob->rewardedAd->IsLoaded()) return "hintsupply_noad";
  return std::nullopt;
}

long OnVideoFailedToShow(AdController* admob, std::function<void()> action) {
  if (!admob) return 0;
  return admob->OnAdFailedToShowEvent.Add([action = std::move(action)](framework::AdEventArgs args) {
    if (args.kind == framework::AdKind::Rewarded) action();
  });
}

void StopWatching(engine::World& world, AdController* admob, long ticket) {
  if (admob && ticket && world.IsAlive(static_cast<engine::Component*>(admob)))
    admob->OnAdFailedToShowEvent.Remove(ticket);
}

#else

AdController* FindAdController(engine::World&) { return nullptr; }
void ShowRewardedVideo(AdController*) {}
bool TakeEarnedReward(AdController*) { return false; }
std::optional<std::string> RewardedVideoProblem(AdController*) { return "hintsupply_noad"; }
long OnVideoFailedToShow(AdController*, std::function<void()>) { return 0; }
void StopWatching(engine::World&, AdController*, long) {}

#endif

}  // namespace game
