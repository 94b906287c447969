#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace presentation {

// The home view's motion: matches falling through the background at three
// depths, the start caption's wobble every 3 s, the daily-present button's
// pulse every 5 s while it can be pressed, and, while it cannot, the
// countdown to the next present, one tick a second.
class TitleAnimation : public engine::Component {
 public:
  static constexpr const char* kMatchTemplate = "Matches/RollingMatchP";
  static constexpr const char* kMatchTag = "RollingMatch";
  static constexpr float kSpawnInterval = 1.7f;
  static constexpr float kStartY = 5, kEndY = -6;
  static constexpr std::array<float, 7> kStartX = {-2.1f, -1.4f, -0.7f, 0, 0.7f, 1.4f, 2.1f};
  static constexpr std::array<int, 3> kSortingOrder = {1, 2, 3};
  static constexpr std::array<float, 3> kScale = {0.2f, 0.3f, 0.5f};
  static constexpr std::array<float, 3> kFallSpeed = {0.25f, 0.5f, 0.75f};

  // Scene references.
  engine::Button* btnDailyPsesent = nullptr;
  engine::Text* txtDailyPresent = nullptr;
  engine::GameObject* txtStartButton = nullptr;
  // The full-screen shades behind dialogs, and the alpha they rest at. While
  // one is fully up the view is hidden: the matches hold still where they
  // are, none starts, and the wobble and pulse wait (the countdown goes on).
  std::vector<const engine::Image*> shades;
  float shadeRestAlpha = 1;

  float deltaSec1 = 0, deltaSec3 = 3, deltaSec5 = 0;
  // The falling matches are running.
  static inline bool isShown = false;

  // Register the falling match's template (idempotent).
  static void RegisterTemplates();

  // Start the falling matches.
  void Awake() override;
  // The wobble, the pulse and the countdown tick.
  void Update() override;

  // Start the falling matches again (the level list went back home).
  void StartMatch();
  // Stop the falling matches and remove every one still falling.
  static void clearMatch();
  // Remove a match that reached the bottom.
  void OnCompleteFall(engine::GameObject* match);
  // Drop a match every 1.7 s while isShown.
  engine::Routine IndexAnimation();

  // Return seconds as "hh:mm:ss" (hours not limited to two digits).
  static std::string FormatCountdown(int seconds);

  // Return true while a shade hides the view.
  bool Covered() const;

 private:
  // Stop every falling match where it is, or let them fall on from there.
  void HoldMatches(bool hold);
  bool held_ = false;
};

}  // namespace presentation
