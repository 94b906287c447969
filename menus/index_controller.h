#pragma once

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "presentation/dialog_stack.h"

namespace framework {
class Admobs;
}

namespace menus {

class LevelController;
class StageController;

// The home screen: the sound switch, the daily present and its countdown, a
// rewarded video for one hint, the leaderboard and achievement screens, the
// store page, the update gift of five hints, and the back key of the home
// scene's panels (stage grid, then level list, then a question whether to
// quit; an open dialog takes the key first).
class IndexController : public engine::Component {
 public:
  // Seconds between two daily presents (two minutes in testers' builds).
  static const int kPresentWait;
  static constexpr int kUpdateGift = 5;

  // Scene references.
  engine::Image* soundBtnImage = nullptr;
  std::array<std::string, 2> soundBtnSprites;  // 0 sound off, 1 sound on
  engine::GameObject* btnDairyPresent = nullptr;
  engine::Button* btnDailyPsesent = nullptr;
  engine::Text* txtDailyPresent = nullptr;
  engine::Button* btnMovie = nullptr;
  engine::Image* shadow = nullptr;
  engine::Image* shadow2 = nullptr;
  // Every dialog of the home scene opens and closes through it.
  presentation::DialogStack* dialogs = nullptr;
  engine::GameObject* thanksDialog = nullptr;
  engine::Text* thanks_title = nullptr;
  engine::Text* thanks_msg = nullptr;
  engine::GameObject* dairyPresentDialog = nullptr;
  engine::Text* top_bonus = nullptr;
  engine::Text* review_msg5 = nullptr;
  engine::GameObject* hintDialog = nullptr;
  engine::Text* hint_title = nullptr;
  engine::Text* hint_msg = nullptr;
  engine::Text* hint_count = nullptr;
  // The line under the title that shows the hints in stock.
  engine::Text* hintsLine = nullptr;
  // The question asked by the back key at home, and the note shown when no
  // video can be played.
  engine::GameObject* quitDialog = nullptr;
  engine::GameObject* movieDialog = nullptr;
  engine::Text* movie_msg = nullptr;
  LevelController* levelCont = nullptr;
  StageController* stageCont = nullptr;
  // The game's ad controller, found by its object's name "Admob".
  framework::Admobs* admob = nullptr;

  // Version bookkeeping and the update gift; find the ad controller.
  void Awake() override;
  // Sound button picture, daily present button, home music.
  void Start() override;
  // A reward earned by the video; the back key.
  void Update() override;

  void PushSound();
  void PushDairyPresent();
  void PushMovie();
  void ShowHintDialog();
  void PushRanking();
  void PushAchivement();
  void PushSocialBtn();
  // Close a dialog shown over shadow / shadow2.
  void CloseDialog(engine::GameObject* dialog);
  void CloseDialog3(engine::GameObject* dialog);
  // The quit question: leave the game (saving as on every quit) or stay.
  void PushQuit();

  // The back key with no dialog open: go back one panel, or ask whether to quit.
  void OnBack();
  // Set the alpha of shadow / shadow2, keeping its colour.
  void SetAlpha(float alpha);
  void SetAlpha2(float alpha);

 private:
  // Push a dialog over the first shade.
  void OpenOverShadow(engine::GameObject* dialog);
  engine::Routine StartRoutineOfScreen();
  void FindAdController();
  // Grant the one hint of a video watched to its reward.
  void GrantVideoHint();
};

}  // namespace menus
