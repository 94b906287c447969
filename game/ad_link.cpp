#include "game/ad_link.h"

#include "engine/world.h"

#if __has_include("framework/admobs.h")
#include "framework/admobs.h"
#define GAME_HAS_ADMOBS 1
#endif

namespace game {

#ifdef GAME_HAS_ADMOBS

AdController* FindAdController(engine::World& world) {
  engine::GameObject* holder = world.Find("Admob");
  return holder ? holder->GetComponent<framework::Admobs>() : nullptr;
}

void ShowRewardedVideo(AdController* admob) {
  if (admob) admob->RewardShow();
}

bool TakeEarnedReward(AdController* admob) { return admob && admob->isRewarded.exchange(false); }

std::optional<std::string> RewardedVideoProblem(AdController* admob) {
  if (!admob) return "hintsupply_noad";
  return std::nullopt;
}

#else

AdController* FindAdController(engine::World&) { return nullptr; }
void ShowRewardedVideo(AdController*) {}
bool TakeEarnedReward(AdController*) { return false; }
std::optional<std::string> RewardedVideoProblem(AdController*) { return "hintsupply_noad"; }

#endif

}  // namespace game
