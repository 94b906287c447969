#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}
namespace framework {
class Admobs;
}

namespace game {

// The game's ad controller, on the scene object named "Admob".
using AdController = framework::Admobs;

// Return the ad controller of the scene's "Admob" object, or nullptr when the scene has none.
AdController* FindAdController(engine::World& world);
// Ask the ad controller to show its rewarded video; returns at once.
void ShowRewardedVideo(AdController* admob);
// Return true, once, when a video reward was earned and not yet handed out.
bool TakeEarnedReward(AdController* admob);
// Return true, once, when a video was closed before its end (and so earned nothing).
bool TakeClosedEarly(AdController* admob);
// The text key saying why no video can be shown now, or nothing when one can.
std::optional<std::string> RewardedVideoProblem(AdController* admob);
// The subscriptions of a screen to the rewarded video's events.
struct VideoWatch {
  long rewarded = 0;
  long failedToShow = 0;
};
// Run onReward when a video reward is earned and onFailedToShow when the video cannot be
// shown (both on the main thread).
VideoWatch WatchRewardedVideo(AdController* admob, std::function<void()> onReward,
                              std::function<void()> onFailedToShow);
// End what WatchRewardedVideo started (nothing when the ad controller is gone).
void StopWatching(engine::World& world, AdController* admob, const VideoWatch& watch);

}  // namespace game
