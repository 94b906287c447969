/*
 * Lets a game screen use rewarded videos whether or not the scene has an ad controller: with a
 * null one nothing is shown, no reward is taken and a problem key comes back. WatchRewardedVideo
 * returns the subscription ids, which the screen must keep for StopWatching, because its callbacks
 * may point into the screen.
 */
#include "game/ad_link.h"

#include "engine/world.h"
#include "framework/admobs.h"

namespace game {

AdController* FindAdController(engine::World& world) { return framework::Admobs::Find(world); }

void ShowRewardedVideo(AdController* admob) {
  if (admob) admob->RewardShow();
}

bool TakeEarnedReward(AdController* admob) { return admob && admob->TakeReward(); }

bool TakeClosedEarly(AdController* admob) { return admob && admob->TakeClosedEarly(); }

std::optional<std::string> RewardedVideoProblem(AdController* admob) {
  // Not loaded yet, no fill, or a failed load: there is nothing to show now.
  if (!admob || !admob->rewardedAd || !admob->rewardedAd->IsLoaded()) return "hintsupply_noad";
  return std::nullopt;
}

VideoWatch WatchRewardedVideo(AdController* admob, std::function<void()> onReward,
                              std::function<void()> onFailedToShow) {
  if (!admob) return {};
  VideoWatch watch;
  watch.rewarded = admob->OnUserEarnedRewardEvent.Add([onReward = std::move(onReward)](framework::AdEventArgs) {
    onReward();
  });
  watch.failedToShow =
      admob->OnAdFailedToShowEvent.Add([onFailedToShow = std::move(onFailedToShow)](framework::AdEventArgs args) {
        // Failures of other ad kinds arrive through this event too and must not reach the caller.
        if (args.kind == framework::AdKind::Rewarded) onFailedToShow();
      });
  return watch;
}

void StopWatching(engine::World& world, AdController* admob, const VideoWatch& watch) {
  // The world is asked before admob is dereferenced, as a destroyed controller leaves a pointer
  // that is not null.
  if (!admob || !world.IsAlive(static_cast<engine::Component*>(admob))) return;
  admob->OnUserEarnedRewardEvent.Remove(watch.rewarded);
  admob->OnAdFailedToShowEvent.Remove(watch.failedToShow);
}

}  // namespace game
