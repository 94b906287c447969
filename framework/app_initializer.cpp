#include "framework/app_initializer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/world.h"
#include "framework/notification_manager.h"
#include "framework/one_signal_module.h"
#include "progress/present_wait.h"
#include "progress/ranking_utility.h"
#include "progress/save_controller.h"
#include "progress/save_data.h"

namespace framework {

using progress::SaveController;

void AppInitializer::Initialize() {
  // The time away below reads the stored record, not a new one.
  SaveController::player = progress::SaveData::GetClass<progress::Player>("player", progress::Player{});

  engine::World& world = engine::World::Current();
  if (go && world.IsAlive(go)) world.Destroy(go);
  go = world.CreateObject("~AppInitializer");
  go->AddComponent<AppInitializer>();
  world.DontDestroyOnLoad(go);

  Quorvel::NotificationManager::Initialize<Quorvel::OneSignalModule>();
  world.input.multiTouchEnabled = false;
  progress::RankingUtility::Auth();
  LoadTime();
  // The first scene's save controller reloads the record from the store, and
  // a run that ends without a pause would count this time away again: store
  // it as counted.
  SaveTime();
}

void AppInitializer::OnApplicationPause(bool paused) {
  if (paused)
    SaveTime();
  else
    LoadTime();
}

// A desktop window closes without pausing first.
void AppInitializer::OnApplicationQuit() { SaveTime(); }

void AppInitializer::OnDestroy() {
  if (go == gameObject()) go = nullptr;
}

void AppInitializer::UseClock(std::function<progress::DateTime()> now) {
  progress::PresentWait::UseClock(std::move(now));
}

void AppInitializer::SaveTime() {
  SaveController::player.exitTime = Now();
  SaveController::player.exitTimeStr = progress::FormatDateTime(SaveController::player.exitTime);
  progress::PresentWait::Store();
  SaveController::Save();
}

void AppInitializer::LoadTime() {
  CountTimeAway();
  progress::PresentWait::Load();
}

void AppInitializer::CountTimeAway() {
  const std::optional<progress::DateTime> exit = progress::ParseDateTime(SaveController::player.exitTimeStr);
  if (!exit) return;
  const std::optional<progress::DateTime::duration> away = progress::TimeBetween(*exit, Now());
  if (!away) return;
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(*away).count();
  const std::int64_t before = SaveController::player.waitDelta;
  std::int64_t waitDelta = before - seconds;
  // A clock that was ahead at the last exit makes the time away negative;
  // the wait grows by it, but never past a whole day (or what it was).
  if (seconds < 0) waitDelta = std::min(waitDelta, std::max<std::int64_t>(before, progress::Player::kPresentWait));
  SaveController::player.waitDelta = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      waitDelta, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  if (const auto moved = progress::Shifted(SaveController::player.startTime, *away)) SaveController::player.startTime = *moved;
}

progress::DateTime AppInitializer::Now() { return progress::PresentWait::Now(); }

}  // namespace framework
