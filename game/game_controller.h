#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "board/game_screen.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/ad_link.h"
#include "game/clear_flow.h"
#include "game/play_session.h"
#include "presentation/dialog_stack.h"

namespace game {

struct ClearDialogRows;
class HintController;
class SolutionController;

// The puzzle screen around the board: the header with the hint badge, the tutorial hand, the
// opening and goal banners, every dialog of the screen (pause, clear, hints, rule,
// review, lucky), the clear flow that records stars, and the ways off the screen.
class GameController : public engine::Component, public board::GameScreen {
 public:
  // Scene references.
  board::DragController* dragCont = nullptr;
  HintController* hintCont = nullptr;
  SolutionController* solutions = nullptr;
  engine::Text* levelNo = nullptr;
  engine::Text* stageNo = nullptr;
  engine::Text* stageTitle = nullptr;
  engine::Text* game_progress = nullptr;
  engine::Image* hintImage = nullptr;
  engine::Text* hintNum = nullptr;
  engine::GameObject* imgTutor1 = nullptr;
  engine::GameObject* imgTutor2 = nullptr;
  engine::Text* tutorText1 = nullptr;
  engine::Text* tutorText2 = nullptr;
  engine::GameObject* startAnimeObj = nullptr;
  engine::Text* startAnimeText = nullptr;
  float startAnimeSpeed = 0.4f;
  float startAnimeWaitTime = 0.6f;
  engine::GameObject* endAnimeObj = nullptr;
  engine::Text* endAnimeText = nullptr;
  float endAnimeSpeed = 0.5f;
  float endAnimeWaitTime = 0.8f;
  engine::GameObject* pauseDialog = nullptr;
  engine::Text* gamepause_title = nullptr;
  engine::GameObject* gamerule_notebox = nullptr;
  engine::Text* gamerule_note = nullptr;
  engine::GameObject* refusalPlate = nullptr;  // under the title line while it shows a refusal
  engine::Text* figureProblem = nullptr;       // what keeps the figure from its goal, under the goal
  engine::Button* undoButton = nullptr;
  std::vector<engine::Graphic*> undoMarks;  // its icon and texts, dimmed while nothing can be taken back
  engine::GameObject* clearDialogNoAd = nullptr;
  engine::GameObject* reviewDialog = nullptr;
  engine::GameObject* luckyDialog = nullptr;
  // The get-hints dialog, built twice: over the board and over the clear dialog.
  struct HintSupplyDialog {
    engine::GameObject* dialog = nullptr;
    engine::Text* count = nullptr;
    engine::Text* status = nullptr;  // why no video could be shown
  };
  enum HintSupplyPlace { kOverBoard, kOverClear };
  std::array<HintSupplyDialog, 2> hintSupply;
  // The dialog that says a hint came, built twice: for a clear and for a video.
  struct HintNewsDialog {
    engine::GameObject* dialog = nullptr;
    engine::Text* title = nullptr;
    engine::Text* msg = nullptr;
  };
  enum HintSource { kFromClear, kFromVideo };
  std::array<HintNewsDialog, 2> hintNews;
  // The rule dialog, built twice: for digit stages (with the chart of digits) and the others.
  struct RuleDialog {
    engine::GameObject* dialog = nullptr;
    engine::Text* title = nullptr;
    engine::Text* kind = nullptr;
    engine::Text* goal = nullptr;
    engine::Text* task = nullptr;
    // Squares and triangles only: what the header's marks mean, and the stray match with the
    // picture of each form (a square's, a triangle's).
    engine::Text* marksIntro = nullptr;
    std::array<engine::Text*, 3> marks{};
    engine::Text* stray = nullptr;
    engine::GameObject* squareStray = nullptr;
    engine::GameObject* triangleStray = nullptr;
  };
  enum RuleKind { kDigitRules, kOtherRules };
  std::array<RuleDialog, 2> rules;
  engine::Text* levellock_btn1 = nullptr;
  engine::Text* gamehint_btn = nullptr;
  engine::Text* clearText = nullptr;
  engine::GameObject* clearStar = nullptr;
  engine::Text* clearNews = nullptr;  // what the clear brought besides itself (the level, a hint)
  engine::Button* clearNextButton = nullptr;
  engine::Button* clearHomeButton = nullptr;
  engine::Button* clearRetryButton = nullptr;
  engine::Button* clearShareButton = nullptr;
  AdController* admob = nullptr;
  // Every dialog of the screen opens and closes through it; the back key goes to its top.
  presentation::DialogStack* dialogs = nullptr;
  // Which stage or puzzle of the day is played; the screen moves it on to the next stage.
  PlaySession* session = nullptr;
  // The record of the stage on the board.
  std::shared_ptr<board::Stage> stageData;

  // Process-wide state, kept across scene loads.
  static inline bool tutorialOn = false;
  static inline bool levelCompleted = false;
  static inline std::int32_t dialogDepth = 0;  // 1: a hint reward waits behind a dialog
  static inline std::int32_t allClear = 0;
  static inline std::int32_t moveCount = 0;

  // The eight clear titles, one picked at random for each clear.
  std::array<std::string, 8> clearTitle;

  // Make the screen's operations reachable by name (buttons, invokes, tweens).
  void Awake() override;
  // Find the ad controller, read the clear titles and load the stage on the next frame.
  void Start() override;
  // Keys (H hint, R retry, Ctrl+Z or Backspace undo), the undo button's look and the hand-over
  // of a video reward.
  void Update() override;
  void OnDestroy() override;

  // Rebuild the screen for the current selection, hint button enabled, with game music.
  void StageLoad();
  // Rebuild the screen for the current selection: header, hint badge, stage, note box,
  // tutorial, start time.
  void StageLoad(bool isPlayBGM);
  // Load the 1-based stage and fill the header title and the board's title and refusal
  // message; return nothing when the stage cannot be loaded.
  std::shared_ptr<board::Stage> LoadStageData(int level, int stage);
  // Start the opening banner.
  void CompleteLoadStage();
  // The tutorial hand: the two frames take turns until tutorialOn is cleared.
  engine::Routine showTutorial();
  // The opening banner: slides in, waits, slides out, then lets touches reach the board.
  engine::Routine StartAnimation();
  // How a banner crosses the screen.
  struct BannerTiming {
    float before = 0;  // seconds before it comes in
    float slide = 0;   // each slide, in and out
    float stay = 0;    // in the middle
  };
  // Slide banner across (nothing moves when it is missing, the waits stay): onIn runs once it is
  // in the middle, onOut once it has left.
  engine::Routine SlideBanner(engine::GameObject* banner, BannerTiming timing, std::function<void()> onIn,
                              std::function<void()> onOut);

  // Set the alpha of shade layer shadow0, shadow, shadow2 or shadow3, keeping its colour.
  void SetAlpha0(float alpha);
  void SetAlpha(float alpha);
  void SetAlpha2(float alpha);
  void SetAlpha3(float alpha);
  // Close a dialog through the dialog stack, its layer's shade fading out (see the table in the
  // .cpp).
  void CloseDialog0(engine::GameObject* dialog);
  void CloseDialog(engine::GameObject* dialog);
  void CloseDialog2(engine::GameObject* dialog);
  void CloseDialog3(engine::GameObject* dialog);
  void CloseDialog4(engine::GameObject* dialog);

  // Buttons of the screen and its dialogs.
  void PushPauseDialog();
  void PushRetry();
  // The undo button: the board takes back the player's last lift or place, or refuses (the
  // button hops) while a match flies or when there is nothing to take back.
  void PushUndo();
  // The clear dialog's retry: the dialog goes and the same stage opens again.
  void PushClearRetry();
  void PushHome();
  void PushNext();
  void ReadyNextStage();
  // Fade out, run callback at the dark point, fade back in.
  void fadeOutIn(std::function<void()> callback);
  void PushGotoStageSelect();
  void PushGotoStageSelectFast();
  void PushShare();
  // Enable the clear dialog's four buttons.
  void OpenReviewDialog();

  // The clear flow. The clear is recorded and saved once, when the board reports the goal
  // (CompleteGoal); the banner and the board's celebration follow, and OpenClearDialog at
  // their end shows the dialog chosen at the record.
  void RecordClear();
  engine::Routine GoalAnimation();
  // The celebration is over: open the dialog RecordClear chose (nothing when none is pending).
  void OpenClearDialog();
  // A press during the goal banner or the celebration: the clear dialog now, with the clear
  // recorded at the goal as without the skip (nothing when no clear is on its way).
  void SkipClear();
  // Open the clear dialog with a random clear title (the board is dimmed already).
  void ShowClearDialog();
  void ShowClearDialogNoAd();

  // Hints: spend one, or open the get-hints dialog when none is left.
  void PushHint();
  void ShowHintSupplyDialog();
  void ShowHintSupplyDialog2();
  // Show a rewarded video; its hint comes when the reward event has arrived.
  void PushMovie();
  // Announce a hint from a stage clear (shadow0) or from a video (shadow3).
  void ShowHintDialog0();
  void ShowHintDialog();

  // Rule, review and lucky dialogs.
  void PushRuleDialog();
  void ShowReviewDialog(engine::GameObject* dialog, const std::string& title, const std::string& msg,
                        const std::string& msg2, const std::string& btn_txt);
  void ShowLuckyDialog(engine::GameObject* dialog, const std::string& title, const std::string& msg);
  void PushReview();
  void PushReviewAnime();

  // board::GameScreen
  void StartOpeningBanner() override;
  void CompleteGoal() override;
  void ShowStageTitle(const std::string& text) override;
  // The refusal in the title line, on its plate with the "!" badge.
  void ShowRefusal(const std::string& text) override;
  // Under the goal: below the digit note on a digit stage, in its place on the others.
  void ShowFigureProblem(const std::string& text) override;
  void AddMoveCount(int moves) override;

  // The back key with no dialog open: the pause dialog, when its button could be pressed.
  void PushBackKey();
  // Return true while the puzzle of the day is played instead of a stage of the levels.
  bool playingDaily() const;
  bool playingReceived() const;
  // Return the stage's own title text in the given language, when it has one.
  std::optional<std::string> StageTitleResource(bool japanese) const;

  // Return true when the last stage load failed and the screen shows why.
  bool stageMissing() const { return stageMissing_; }

 private:
  enum class Layer { Shadow0, Shadow, Shadow2, Shadow3 };
  // The get-hints dialog over the board stands on the board's shade, the one over the clear
  // dialog on shadow2; the news of a hint from a clear on shadow0, from a video on shadow3.
  static constexpr Layer kSupplyLayer[] = {Layer::Shadow, Layer::Shadow2};
  static constexpr Layer kNewsLayer[] = {Layer::Shadow0, Layer::Shadow3};
  engine::Image* LayerImage(Layer layer) const;
  void SetLayerAlpha(Layer layer, float alpha);
  // Push the dialog onto the dialog stack over its layer's shade.
  void Present(engine::GameObject* dialog, Layer layer);
  // Push the clear dialog: it stands on the board's shade, which the board dimmed already.
  void PresentClearDialog();
  // Pop the dialog off the dialog stack (it hides at the end of the step); return false if it
  // was not open.
  bool Dismiss(engine::GameObject* dialog);

  void RefreshHintBadge(int count);
  // Open the get-hints dialog at place, or the news of a hint from source.
  void ShowHintSupply(HintSupplyPlace place);
  void ShowHintNews(HintSource source);
  void HideTutorial();
  // Return true when the first stage's figure cannot be finished from where it is.
  bool TutorialStuck() const;
  // Point the two tutorial frames at the first tap and the second.
  void PlaceTutorial();
  // Load the puzzle of the day and fill the header as LoadStageData does.
  std::shared_ptr<board::Stage> LoadDailyStageData();
  // A puzzle from a share code: its stage and header; its clear marks it solved on the shelf.
  std::shared_ptr<board::Stage> LoadReceivedStageData();
  void RecordReceivedClear();
  void OpenReceivedClearDialog();
  // Fill the whole stage badge with one label (no level and stage numbers), and the title line
  // from the stage's own texts.
  void ShowWideBadge(const std::string& text);
  void ShowOwnStageTitle(const board::Stage& record);
  // Count the day as solved; then open the clear dialog with the days solved and the run.
  void RecordDailyClear();
  void OpenDailyClearDialog();
  // The stage could not be loaded: say so, empty the board, leave the ways off working.
  void ShowStageLoadFailure();
  // Hand a video reward out once, when the ad controller says it was earned.
  void GrantVideoReward();
  void ShowAdUnavailable(const std::string& key);
  // The clear dialog of a level's last stage: "Level complete!", the level and the hint it gave.
  void ShowLevelEnd(const ClearRecord& record);
  // A line of news under the clear dialog's title, raised into the star's place.
  void ShowClearNews(const std::string& news);
  // Stand the clear dialog's parts in the rows of a plain clear or of one with news.
  void PlaceClearRows(const ClearDialogRows& rows);
  void PressFromKey(engine::Button* button);
  // Dim the undo button's marks while the board has no step of the player's to take back.
  void RefreshUndoButton();

  bool stageMissing_ = false;
  std::optional<float> boardHomeY_;  // the board's height as the scene laid it out
  VideoWatch videoWatch_;
  long tutorialRoutine_ = 0;
  long goalRoutine_ = 0;
  std::optional<ClearRecord> clear_;  // recorded at the goal, not shown yet
  int hintsUsed_ = 0;                 // on this stage since it was loaded
  bool goalSoundPlayed_ = false;
};

}  // namespace game
