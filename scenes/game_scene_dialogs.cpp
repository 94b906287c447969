#include "scenes/game_scene_dialogs.h"

#include "board/core/stage.h"
#include "board/digit_chart.h"
#include "board/stray_picture.h"
#include "engine/focus.h"
#include "game/clear_dialog_rows.h"
#include "game/screen_texts.h"
#include "game/solution_controller.h"

namespace game_scene {
namespace {

using game::GameController;
using game::Localized;

constexpr float kPanelWidth = 4.8f;
// A centred text leaves (4.8 - 4.3) / 2 = 0.25 units of panel free on either side.
constexpr float kTextWidth = 4.3f;
// Buttons are 0.62 units tall: 60 logical pixels of the 960-pixel screen.
constexpr float kButtonHeight = 0.62f;
constexpr float kTitleSize = 0.4f;
constexpr float kMessageSize = 0.28f;

// The root is what the controllers store, show and close; t is the parent for the contents, so
// positions in the builders are measured from the panel's centre.
struct Panel {
  GameObject* root;
  Transform* t;
};

// A hidden dialog: a panel that catches touches, so nothing under it reacts to them.
Panel MakePanel(World& world, const std::string& name, Transform* parent, float height) {
  engine::Image* panel = AddImage(world, name, parent, {0, 0, 0}, "rounded", kPanelWidth, height, kPanel, true);
  // Switched off before it has children; whatever is added later hangs under an inactive object
  // and stays hidden until the root is activated.
  panel->gameObject()->SetActive(false);
  return {panel->gameObject(), &panel->gameObject()->transform};
}

// With no content given, the text starts empty and the builder either keeps the returned pointer
// in a controller or leaves the child to be found by its name.
engine::Text* Title(World& world, const Panel& panel, const std::string& name, float y, const std::string& content = "") {
  engine::Text* text = AddText(world, name, panel.t, {0, y, 0}, kTitleSize, kInk, content, kTextWidth);
  text->bold = true;
  return text;
}

// The number of lines only sets the height of the box: three lines at size 0.28 give 0.28 * 1.35 *
// 3 = 1.134 units. A longer wording needs a larger count here and room below it.
engine::Text* Message(World& world, const Panel& panel, const std::string& name, float y, int lines,
                      const std::string& content = "", Color color = kSoftInk) {
  return AddText(world, name, panel.t, {0, y, 0}, kMessageSize, color, content, kTextWidth, lines);
}

engine::Button* Wide(World& world, const Panel& panel, const std::string& name, float y, const std::string& key,
                     bool main = false) {
  engine::Button* button = AddTextButton(world, name, panel.t, {0, y, 0}, 3.4f, kButtonHeight, Localized(key),
                                         main ? kBadge : kPanelButton, main ? kWhite : kInk);
  if (main) button->gameObject()->AddComponent<engine::DefaultFocus>();
  return button;
}

// Two buttons side by side; the left one is the main action.
std::pair<engine::Button*, engine::Button*> Pair(World& world, const Panel& panel, const std::string& left,
                                                  const std::string& leftKey, const std::string& right,
                                                  const std::string& rightKey, float y) {
  engine::Button* a = AddTextButton(world, left, panel.t, {-1.12f, y, 0}, 2.12f, kButtonHeight,
                                    leftKey.empty() ? "" : Localized(leftKey), kBadge, kWhite);
  a->gameObject()->AddComponent<engine::DefaultFocus>();
  engine::Button* b = AddTextButton(world, right, panel.t, {1.12f, y, 0}, 2.12f, kButtonHeight, Localized(rightKey));
  return {a, b};
}

// Appends to the button's list, so binding a second action adds to the first and does not replace
// it.
void OnClick(engine::Button* button, std::function<void()> action) { button->onClick.push_back(std::move(action)); }

// While the dialog is open the back key is its own: it closes the dialog (an empty action
// keeps the key from everything under the dialog).
void OnBack(GameController& c, GameObject* dialog, std::function<void()> action) {
  if (c.dialogs) c.dialogs->OnBack(dialog, std::move(action));
}

void BuildPause(World& world, Transform* canvas, GameController& c) {
  Panel p = MakePanel(world, "PauseDialog", canvas, 4.5f);
  c.pauseDialog = p.root;
  c.gamepause_title = Title(world, p, "gamepause_title", 1.6f);
  engine::Button* resume = Wide(world, p, "PauseResumeButton", 0.75f, "pause_resume", true);
  engine::Button* retry = Wide(world, p, "PauseRetryButton", -0.05f, "pause_retry");
  engine::Button* stages = Wide(world, p, "PauseStageSelectButton", -0.85f, "pause_stages");
  engine::Button* home = Wide(world, p, "PauseHomeButton", -1.65f, "pause_home");
  GameObject* dialog = p.root;
  OnClick(resume, [&c, dialog] { c.CloseDialog(dialog); });
  OnBack(c, dialog, [&c, dialog] { c.CloseDialog(dialog); });
  OnClick(retry, [&c, dialog] {
    c.CloseDialog(dialog);
    c.PushRetry();
  });
  OnClick(stages, [&c] { c.PushGotoStageSelect(); });
  OnClick(home, [&c] { c.PushHome(); });
}

// The header's three marks in small on a plate of the header's colour, mark `lit` lit and the
// others hollow as they are unlit: the picture beside the line that says what that mark means.
GameObject* AddMarkKey(World& world, Transform* parent, const std::string& name, Vec3 at, int lit) {
  namespace palette = presentation::palette;
  engine::Image* plate = AddImage(world, name, parent, at, "rounded", 0.9f, 0.4f, kHeaderBar);
  Transform* t = &plate->gameObject()->transform;
  for (int i = 0; i < 3; ++i) {
    const Vec3 star{0.27f * static_cast<float>(i - 1), 0.02f, 0};
    const std::string n = name + "Star" + std::to_string(i);
    if (i != lit) {
      AddHollow(world, n, t, star, "star", 0.26f, 0.5f, kHeaderBar);
      continue;
    }
    AddImage(world, n, t, star, "star", 0.26f, 0.26f, palette::kMarkLit);
    AddImage(world, n + "Tick", t, {star.x + 0.1f, star.y - 0.08f, 0}, "check", 0.13f, 0.13f, palette::kMarkTick);
  }
  return plate->gameObject();
}

// Squares and triangles: under the task, what each header mark means, each line beside the
// marks with that one lit, then the picture of a stray match beside what a stray match is.
void BuildMarksKey(World& world, const Panel& p, GameController::RuleDialog& d, float top) {
  constexpr float kKeyX = -1.72f;     // the pictures' centre
  constexpr float kLineX = 0.55f;     // the lines' centre: from just right of the pictures to the edge
  constexpr float kLineWidth = 3.3f;
  constexpr float kLineSize = 0.25f;
  constexpr float kRowStep = 0.7f;
  d.marksIntro = Message(world, p, "RuleMarksIntro", top, 1, "", kInk);
  for (int i = 0; i < 3; ++i) {
    const float y = top - 0.62f - kRowStep * static_cast<float>(i);
    AddMarkKey(world, p.t, "RuleMarkKey" + std::to_string(i), {kKeyX, y, 0}, i);
    d.marks[i] = AddText(world, "RuleMark" + std::to_string(i), p.t, {kLineX, y, 0}, kLineSize, kSoftInk, "",
                         kLineWidth, 2);
    d.marks[i]->align = engine::TextAlign::Left;
  }
  const float strayY = top - 0.62f - 3 * kRowStep - 0.2f;
  d.squareStray = board::BuildStrayPicture(world, p.t, board::kFormSquare, {.match = 0.42f, .background = kPanel});
  d.squareStray->name = "SquareStray";
  d.squareStray->transform.localPosition = {kKeyX, strayY, 0};
  d.triangleStray = board::BuildStrayPicture(world, p.t, board::kFormTriangle, {.match = 0.42f, .background = kPanel});
  d.triangleStray->name = "TriangleStray";
  d.triangleStray->transform.localPosition = {kKeyX, strayY, 0};
  d.stray = AddText(world, "RuleStray", p.t, {kLineX, strayY, 0}, kLineSize, kSoftInk, "", kLineWidth, 3);
  d.stray->align = engine::TextAlign::Left;
}

// Digit stages: under the chart, the header's three marks side by side, each lit in its turn,
// with a short line under each that says what it lights for.
void BuildMarksRow(World& world, const Panel& p, GameController::RuleDialog& d, float top) {
  constexpr float kStep = 1.45f;
  d.marksIntro = Message(world, p, "RuleMarksIntro", top, 1, "", kInk);
  for (int i = 0; i < 3; ++i) {
    const float x = kStep * static_cast<float>(i - 1);
    AddMarkKey(world, p.t, "RuleMarkKey" + std::to_string(i), {x, top - 0.5f, 0}, i);
    d.marks[i] = AddText(world, "RuleMark" + std::to_string(i), p.t, {x, top - 1.02f, 0}, 0.22f, kSoftInk, "",
                         kStep - 0.05f, 2);
  }
}

// The rule dialog. A digit stage's (equation or number) also shows the chart of the digits and
// signs as drawn here, each with its match count, and what the header's marks mean, between its
// note and its close button; the other stages' shows what the marks mean and what a stray match
// is.
void BuildRule(World& world, Transform* canvas, GameController& c, bool digits) {
  Panel p = MakePanel(world, digits ? "RuleDialog" : "RuleDialog2", canvas, digits ? 9.3f : 8.1f);
  const std::string prefix = digits ? "gamerule_" : "gamerule2_";
  const float top = digits ? 4.1f : 3.3f;
  engine::Text* title = Title(world, p, prefix + "title", top);
  engine::Text* msg1 = Message(world, p, prefix + "msg1", top - 0.7f, 1, "", kInk);
  engine::Text* msg2 = Message(world, p, prefix + "msg2", top - 1.35f, 2, "", kInk);
  engine::Text* msg3 = Message(world, p, prefix + "msg3", top - 2.2f, 2, "", kInk);
  GameController::RuleDialog& d = c.rules[digits ? GameController::kDigitRules : GameController::kOtherRules];
  d = {p.root, title, msg1, msg2, msg3};
  if (digits) {
    Message(world, p, "RuleNote", top - 3.15f, 3, Localized("gamerule_note"));
    GameObject* chart = board::BuildDigitChart(world, p.t, {.width = 4.2f, .perRow = 7, .textSize = 0.26f,
                                                            .countColour = kSoftInk});
    chart->transform.localPosition = {0, top - 5.0f, 0};
    BuildMarksRow(world, p, d, top - 6.25f);
  } else {
    BuildMarksKey(world, p, d, top - 2.85f);
  }
  engine::Button* close = Wide(world, p, digits ? "RuleCloseButton" : "Rule2CloseButton", digits ? -4.05f : -3.5f,
                               "dialog_close", true);
  GameObject* dialog = p.root;
  OnClick(close, [&c, dialog] { c.CloseDialog(dialog); });
  OnBack(c, dialog, [&c, dialog] { c.CloseDialog(dialog); });
}

void BuildHintSupply(World& world, Transform* canvas, GameController& c, bool second) {
  const std::string n = second ? "2" : "";
  Panel p = MakePanel(world, "HintSupplyDialog" + n, canvas, 4.7f);
  Title(world, p, "HintSupplyTitle" + n, 1.75f, Localized("hintsupply_title"));
  Message(world, p, "HintSupplyMessage" + n, 1.05f, 2, Localized("hintsupply_msg"));
  AddImage(world, "HintSupplyIcon" + n, p.t, {-0.95f, 0.2f, 0}, "hand", 0.45f, 0.45f, kBadge);
  engine::Text* label = AddText(world, "HintSupplyLabel" + n, p.t, {0.05f, 0.2f, 0}, kMessageSize, kSoftInk,
                                Localized("hintsupply_count"), 1.6f);
  label->align = engine::TextAlign::Left;
  engine::Text* count = AddText(world, "hintSupplyCount" + n, p.t, {1.45f, 0.2f, 0}, 0.42f, kInk, "", 1.0f);
  count->bold = true;
  engine::Text* status = Message(world, p, "hintSupplyStatus" + n, -0.6f, 2, "", kAlert);
  auto [movie, cancel] = Pair(world, p, "btnMovie" + n, "game_hint_movie", "HintSupplyCloseButton" + n,
                              "game_hint_cancel", -1.65f);
  GameObject* dialog = p.root;
  OnClick(movie, [&c] { c.PushMovie(); });
  c.hintSupply[second ? GameController::kOverClear : GameController::kOverBoard] = {dialog, count, status};
  // The one over the clear dialog closes only while shown, as the others over it do.
  auto close = second ? &GameController::CloseDialog4 : &GameController::CloseDialog;
  OnClick(cancel, [&c, dialog, close] { (c.*close)(dialog); });
  OnBack(c, dialog, [&c, dialog, close] { (c.*close)(dialog); });
}

void BuildClear(World& world, Transform* canvas, GameController& c) {
  using game::kPlainClearRows;
  Panel p = MakePanel(world, "ClearDialog", canvas, game::kClearDialogHeight);
  c.clearDialogNoAd = p.root;
  c.clearStar = AddImage(world, "ClearStar", p.t, {0, game::kClearStarY, 0}, "star", 0.8f, 0.8f, kGold)->gameObject();
  c.clearText = AddText(world, "clearText", p.t, {0, kPlainClearRows.title, 0}, 0.5f, kInk, "", kTextWidth);
  c.clearText->bold = true;
  // The end of a level says so here, under the title raised into the star's place.
  c.clearNews = Message(world, p, "clearNewsText", game::kClearNewsY, game::kClearNewsLines, "", kInk);
  // Which solution the player found, and how many the stage has.
  engine::Text* solutionLine =
      Message(world, p, "clearSolutionText", kPlainClearRows.solution, game::kClearSolutionLines);
  engine::Button* others = AddTextButton(world, "ClearSolutionsButton", p.t, {0, kPlainClearRows.others, 0}, 3.0f,
                                         0.55f, Localized("clear_solutions_button"));
  others->gameObject()->SetActive(false);
  if (game::SolutionController* solutions = c.solutions) {
    solutions->clearDialog = p.root;
    solutions->clearSolutionText = solutionLine;
    solutions->clearSolutionsButton = others;
    OnClick(others, [solutions] { solutions->PushShowSolutions(); });
  }
  // The puzzle of the day has no next stage; its days solved and run stand there instead.
  Message(world, p, "clearDailyText", kPlainClearRows.next, 1, "", kInk);
  c.clearNextButton = AddTextButton(world, "ClearNextButton", p.t, {0, kPlainClearRows.next, 0}, 4.1f, 0.7f,
                                    Localized("clear_next"), kBadge, kWhite);
  c.clearNextButton->gameObject()->AddComponent<engine::DefaultFocus>();
  const float row = kPlainClearRows.buttons;
  c.clearRetryButton =
      AddTextButton(world, "ClearRetryButton", p.t, {-1.4f, row, 0}, 1.3f, kButtonHeight, Localized("clear_retry"));
  c.clearHomeButton =
      AddTextButton(world, "ClearHomeButton", p.t, {0, row, 0}, 1.3f, kButtonHeight, Localized("clear_home"));
  c.clearShareButton =
      AddTextButton(world, "ClearShareButton", p.t, {1.4f, row, 0}, 1.3f, kButtonHeight, Localized("clear_share"));
  OnClick(c.clearNextButton, [&c] { c.PushNext(); });
  OnClick(c.clearRetryButton, [&c] { c.PushClearRetry(); });
  OnClick(c.clearHomeButton, [&c] { c.PushHome(); });
  OnClick(c.clearShareButton, [&c] { c.PushShare(); });
  // The clear dialog is left through one of its buttons.
  OnBack(c, p.root, nullptr);
}

// The review and lucky dialogs: children "Title", "Message1" (and "Message2").
void BuildOverClear(World& world, Transform* canvas, GameController& c) {
  {
    Panel p = MakePanel(world, "ReviewDialog", canvas, 4.3f);
    c.reviewDialog = p.root;
    Title(world, p, "Title", 1.6f);
    Message(world, p, "Message1", 0.85f, 2, "", kInk);
    Message(world, p, "Message2", -0.1f, 3);
    auto [review, later] = Pair(world, p, "ReviewRequestButton", "", "ReviewLaterButton", "dialog_later", -1.6f);
    c.levellock_btn1 = CaptionOf(review);
    GameObject* dialog = p.root;
    OnClick(review, [&c, dialog] {
      c.PushReview();
      c.CloseDialog2(dialog);
    });
    OnClick(later, [&c, dialog] { c.CloseDialog2(dialog); });
    OnBack(c, dialog, [&c, dialog] { c.CloseDialog2(dialog); });
  }
  {
    Panel p = MakePanel(world, "LuckyDialog", canvas, 3.6f);
    c.luckyDialog = p.root;
    AddImage(world, "LuckyStar", p.t, {0, 1.3f, 0}, "star", 0.6f, 0.6f, kGold);
    Title(world, p, "Title", 0.75f);
    Message(world, p, "Message1", 0.0f, 2, "", kInk);
    auto [more, close] = Pair(world, p, "LuckyHintButton", "", "LuckyCloseButton", "dialog_close", -1.15f);
    c.gamehint_btn = CaptionOf(more);
    GameObject* dialog = p.root;
    OnClick(more, [&c, dialog] {
      c.CloseDialog4(dialog);
      c.ShowHintSupplyDialog2();
    });
    OnClick(close, [&c, dialog] { c.CloseDialog2(dialog); });
    OnBack(c, dialog, [&c, dialog] { c.CloseDialog2(dialog); });
  }
}

void BuildHintAnnouncement(World& world, Transform* canvas, GameController& c, bool fromClear) {
  const std::string n = fromClear ? "0" : "";
  Panel p = MakePanel(world, "HintDialog" + n, canvas, 3.3f);
  AddImage(world, "HintDialogIcon" + n, p.t, {0, 1.1f, 0}, "hand", 0.6f, 0.6f, kBadge);
  engine::Text* title = Title(world, p, "hint_title" + n, 0.5f);
  engine::Text* msg = Message(world, p, "hint_msg" + n, -0.2f, 2, "", kInk);
  engine::Button* ok = Wide(world, p, "HintOkButton" + n, -1.15f, "dialog_ok", true);
  GameObject* dialog = p.root;
  c.hintNews[fromClear ? GameController::kFromClear : GameController::kFromVideo] = {dialog, title, msg};
  auto close = fromClear ? &GameController::CloseDialog0 : &GameController::CloseDialog3;
  OnClick(ok, [&c, dialog, close] { (c.*close)(dialog); });
  OnBack(c, dialog, [&c, dialog, close] { (c.*close)(dialog); });
}

// The hint panel's own video offer (children "Title", "Message", "ReviewButton", "CancelButton").
void BuildMovieDialog(World& world, Transform* canvas, game::HintController& hints) {
  Panel p = MakePanel(world, "MovieDialog", canvas, 3.4f);
  Title(world, p, "Title", 1.1f);
  Message(world, p, "Message", 0.3f, 2, "", kInk);
  auto [watch, cancel] = Pair(world, p, "ReviewButton", "game_hint_movie", "CancelButton", "game_hint_cancel", -1.1f);
  hints.movieDialog = p.root;
  GameObject* dialog = p.root;
  OnClick(watch, [&hints, dialog] {
    hints.dialogs->Pop(dialog);
    hints.PushDo(true);
  });
  OnClick(cancel, [&hints, dialog] { hints.dialogs->Pop(dialog); });
  hints.dialogs->OnBack(dialog, [&hints, dialog] { hints.dialogs->Pop(dialog); });
}

}  // namespace

// Meant to run once per scene: a second call would build another set of panels and overwrite the
// stored pointers. The four canvases must be filled in first, since they default to nullptr and a
// panel with a null parent becomes a root object outside the canvases.
void BuildDialogs(World& world, const DialogCanvases& canvases, GameController& controller,
                  game::HintController& hints) {
  BuildPause(world, canvases.base, controller);
  BuildRule(world, canvases.base, controller, true);
  BuildRule(world, canvases.base, controller, false);
  BuildHintSupply(world, canvases.base, controller, false);
  BuildMovieDialog(world, canvases.base, hints);
  BuildClear(world, canvases.base, controller);
  BuildOverClear(world, canvases.over, controller);
  BuildHintSupply(world, canvases.over, controller, true);
  BuildHintAnnouncement(world, canvases.hint0, controller, true);
  BuildHintAnnouncement(world, canvases.hint, controller, false);
}

}  // namespace game_scene
