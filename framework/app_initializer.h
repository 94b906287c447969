#pragma once

#include <functional>

#include "engine/game_object.h"
#include "presentation/dialog_stack.h"
#include "progress/local_date_time.h"

namespace framework {

// The app's start-up hook. It makes the long-lived services once, then
// lives on the hidden scene-surviving object "~AppInitializer" and keeps
// the player record's clocks right across pauses and runs.
class AppInitializer : public engine::Component {
 public:
  // How long every dialog's shade takes to fade, and the dialog to drop in.
  static constexpr float dialogFadeTime = presentation::kDialogFadeTime;
  static constexpr float dialogDropTime = presentation::kDialogDropTime;

  // The host object, nullptr before Initialize.
  static inline engine::GameObject* go = nullptr;

  // Run once before the first scene: load the player record, replace the
  // host, start the notification manager with its push module, allow one
  // touch at a time, start the sign-in, count the time away since the last
  // exit and save the record with the time counted up to now.
  static void Initialize();

  // Pausing stamps the exit time and saves; resuming counts the time away.
  void OnApplicationPause(bool paused) override;
  // Quitting stamps the exit time and saves, as pausing does.
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Read the current local date and time from now (nullptr: the system clock); the daily
  // present's wait reads the same clock.
  static void UseClock(std::function<progress::DateTime()> now);

 private:
  static void SaveTime();
  // Count the time away, then take the present's moment from the record.
  static void LoadTime();
  // Take the time since the last exit off the record's wait and its stage clock.
  static void CountTimeAway();
  static progress::DateTime Now();
};

}  // namespace framework

// The front end calls the hook by its plain name.
using framework::AppInitializer;
