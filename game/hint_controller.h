#pragma once

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/ad_link.h"
#include "presentation/dialog_stack.h"

namespace game {

// The hint panel of the game scene: offers a video before a hint and plays the hint sound.
// GameController::StageLoad makes its hint button pressable again.
class HintController : public engine::Component {
 public:
  // Scene references.
  engine::Button* hintButton = nullptr;
  engine::GameObject* movieDialog = nullptr;
  AdController* admob = nullptr;
  presentation::DialogStack* dialogs = nullptr;

  // Make its operations reachable by name and find the ad controller on "Admob".
  void Awake() override;
  // Without a video to offer, the hint at once; otherwise the video dialog with its texts.
  void PushHintButton();
  // Show the video first when isMovie, then the hint.
  void PushDo(bool isMovie);
  // Play the hint sound and keep the hint button unpressable while the hint shows.
  void ShowHint();
  // The two seconds a hint takes.
  engine::Routine hintAnimtion();
};

}  // namespace game
