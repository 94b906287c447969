// The "Index" scene: the home view over the falling matches, the level list
// and the stage grid as panels above it, the shades and the dialogs on top.
// Phone portrait, 10 units tall and about 5.6 wide; every button is at least
// 0.7 units (44 pixels of a 360 x 640 screen) tall.
#include <string>

#include "engine/focus.h"
#include "engine/keyboard_focus.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "framework/admob_object.h"
#include "menus/button_grid.h"
#include "menus/daily_puzzle_controller.h"
#include "menus/index_controller.h"
#include "menus/level_controller.h"
#include "menus/menu_texts.h"
#include "menus/stage_controller.h"
#include "presentation/scroll_rect_ex.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"
#include "presentation/dialog_stack.h"
#include "presentation/title_animation.h"
#include "progress/localization_manager.h"
#include "progress/save_controller.h"
#include "scenes/index_scene_widgets.h"
#include "scenes/menu_button_templates.h"

namespace index_scene {
namespace {

using menus::Localized;

// Distance between the level buttons down the column; it becomes the stepY of the level list's
// ButtonGrid.
constexpr float kLevelRow = 1.3f;
// Five columns at a step of 1.05 take 5.25 units, which fits the 5.6 wide scroll window.
constexpr int kGridColumns = 5;
constexpr float kStageStep = 1.05f;
// The stage grid's window: between the header (top 3.7) and the footer (bottom -4.3).
constexpr float kGridTop = 3.7f, kGridBottom = -4.3f;
constexpr float kLevelTop = 3.7f, kLevelBottom = -4.9f;

// --- Dialogs ------------------------------------------------------------------

struct Dialog {
  GameObject* go = nullptr;
  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  MenuButton ok;
  // Keeps its null pointers in a dialog built without a cancel caption, so only a two-button
  // dialog may be bound through it.
  MenuButton cancel;
};

// A panel with a title, a message and an OK button (and a second, quieter
// button when cancelCaption is given), hidden until it drops in.
Dialog AddDialog(World& world, const std::string& name, Transform* parent, const std::string& okCaption,
                 const std::string& cancelCaption = "") {
  Dialog d;
  engine::Image* panel = AddImage(world, name, parent, {0, 0, 0}, "rounded", 4.9f, 3.6f, kCream, true);
  d.go = panel->gameObject();
  Transform* t = &d.go->transform;
  // Title and message start blank. Whoever holds the pointers, BuildHomeDialogs or a controller,
  // puts the words in.
  d.title = AddText(world, "Title", t, {0, 1.2f, 0}, 0.42f, kInk, "", 4.5f, true);
  d.message = AddText(world, "Message", t, {0, 0.35f, 0}, 0.28f, kInk, "", 4.4f);
  const bool two = !cancelCaption.empty();
  // Alone, OK sits in the middle. As a pair the 2.0 wide buttons are centred at 1.15 and -1.15,
  // which leaves 0.3 between them and 0.3 to the panel's sides at 2.45 and -2.45.
  d.ok = AddButton(world, name + "Ok", t, {two ? 1.15f : 0, -1.2f, 0}, 2.0f, 0.8f, "rounded", kOrange, okCaption, 0.32f,
                   kWhite);
  AddFeedback(d.ok);
  // OK takes the default focus in two-button dialogs too, so in the quit dialog it is the button
  // that quits.
  d.ok.go->AddComponent<engine::DefaultFocus>();
  if (two) {
    d.cancel = AddButton(world, name + "Cancel", t, {-1.15f, -1.2f, 0}, 2.0f, 0.8f, "rounded", kDim, cancelCaption, 0.32f,
                         kInk);
    AddFeedback(d.cancel);
  }
  // Switched off once the children are in place; the pointers in d still reach them while the
  // panel is hidden.
  d.go->SetActive(false);
  return d;
}

// --- The parts of the scene ---------------------------------------------------

struct HomeView {
  engine::Text* hintsLine = nullptr;
  MenuButton play, present, movie, daily, sound, ranking, awards, store;
  // Shared: both the index controller and the title animation are handed this text.
  engine::Text* countdown = nullptr;
  engine::Text* dailyDay = nullptr;
  engine::Text* dailyStatus = nullptr;
  engine::Image* soundIcon = nullptr;
};

// The home view: title, hint count, play, the daily present and the video, the puzzle of the
// day, and the bottom row. Transparent, so the falling matches show behind it.
HomeView BuildHomeView(World& world, Transform* r) {
  HomeView v;
  GameObject* home = Make(world, "HomeCanvas", r, {0, 0, 0});
  // The canvas numbers set the layers: 0 home, 1 and 2 the level list and its frame, 3 and 4 the
  // stage grid and its frame, 10 the shades, 11 the dialogs. A new view needs a number that fits
  // this order.
  home->AddComponent<engine::Canvas>(0);
  Transform* h = &home->transform;
  AddText(world, "Title", h, {0, 3.2f, 0}, 0.66f, {0.98f, 0.93f, 0.80f, 1}, Localized("menu_title"), 5.4f, true);
  v.hintsLine = AddText(world, "HintCount", h, {0, 2.3f, 0}, 0.3f, kDim, "", 5.0f);

  v.play = AddButton(world, "PlayButton", h, {0, 0.8f, 0}, 3.4f, 1.1f, "rounded", kOrange, Localized("menu_start"),
                     0.5f, kWhite);
  AddFeedback(v.play);
  // The caption is pushed right to clear the icon: its 1.8 wide box starts at 0.28 - 0.9 = -0.62,
  // and the star ends at -0.92 + 0.225 = -0.695.
  v.present = AddButton(world, "PresentButton", h, {-1.35f, -0.9f, 0}, 2.5f, 1.0f, "rounded", kCream,
                        Localized("menu_present"), 0.26f, kInk, {0.28f, 0, 0}, 1.8f);
  AddImage(world, "Icon", &v.present.go->transform, {-0.92f, 0, 0}, "star", 0.45f, 0.45f, kGold);
  AddFeedback(v.present);
  v.countdown = AddText(world, "txtDailyPresent", h, {-1.35f, -1.7f, 0}, 0.28f, kWhite, "", 2.5f, true);
  v.movie = AddButton(world, "MovieButton", h, {1.35f, -0.9f, 0}, 2.5f, 1.0f, "rounded", kCream,
                      Localized("menu_movie"), 0.26f, kInk, {0.28f, 0, 0}, 1.8f);
  // The back button turns the same sprite by 90 to point left, so -90 makes it point right, like a
  // play sign.
  AddImage(world, "Icon", &v.movie.go->transform, {-0.92f, 0, 0}, "arrow", 0.42f, 0.42f, kOrange)
      ->gameObject()->transform.localRotation = -90;
  AddFeedback(v.movie);

  // The puzzle of the day, under the daily present: a calendar leaf with the day, the title and
  // the days solved.
  v.daily = AddButton(world, "DailyPuzzleButton", h, {0, -2.36f, 0}, 5.1f, 0.8f, "rounded", kCream,
                      Localized("daily_title"), 0.27f, kInk, {0.35f, 0.14f, 0}, 4.0f);
  AddImage(world, "Leaf", &v.daily.go->transform, {-2.1f, 0, 0}, "rounded", 0.6f, 0.62f, kOrange);
  v.dailyDay = AddText(world, "DailyDay", &v.daily.go->transform, {-2.1f, -0.02f, 0}, 0.3f, kWhite, "", 0.6f, true);
  v.dailyStatus = AddText(world, "DailyStatus", &v.daily.go->transform, {0.35f, -0.18f, 0}, 0.2f, kSlate, "", 4.0f);
  AddFeedback(v.daily);

  // The bottom row: sound, leaderboard, achievements, store page.
  const float rowY = -3.5f;
  // The lambda captures by reference and so must not outlive this function. The caption is lowered
  // by 0.36 to leave the upper part to the icon added afterwards. Centres about 1.33 apart leave
  // about 0.08 between buttons 1.25 wide.
  auto smallButton = [&](const std::string& name, float x, const std::string& caption) {
    return AddButton(world, name, h, {x, rowY, 0}, 1.25f, 1.15f, "rounded", kCream, caption, 0.2f, kInk,
                     {0, -0.36f, 0});
  };
  v.sound = smallButton("SoundButton", -2.0f, Localized("menu_sound"));
  v.soundIcon = AddImage(world, "Icon", &v.sound.go->transform, {0, 0.12f, 0}, "speaker", 0.5f, 0.5f, kGreen);
  // As on the other home buttons with a picture, the feedback is added after the icon, so that the
  // icon already exists as a child.
  AddFeedback(v.sound);
  v.ranking = smallButton("RankingButton", -0.67f, Localized("menu_ranking"));
  for (int i = 0; i < 3; ++i) {
    const float heights[3] = {0.3f, 0.5f, 0.22f};
    // The bars stand on a common base at 0.03, each centred half its height above it: the middle
    // one, 0.5 tall, is centred at 0.28 and ends at 0.53.
    AddImage(world, "Bar" + std::to_string(i), &v.ranking.go->transform,
             {-0.18f + 0.18f * static_cast<float>(i), 0.03f + heights[i] / 2, 0}, "rect", 0.15f, heights[i], kOrange);
  }
  AddFeedback(v.ranking);
  v.awards = smallButton("AchievementsButton", 0.67f, Localized("menu_achievements"));
  AddImage(world, "Icon", &v.awards.go->transform, {0, 0.14f, 0}, "star", 0.5f, 0.5f, kGold);
  AddFeedback(v.awards);
  v.store = smallButton("StoreButton", 2.0f, Localized("menu_store"));
  AddImage(world, "Icon", &v.store.go->transform, {0, 0.14f, 0}, "hand", 0.5f, 0.5f, kInk);
  AddFeedback(v.store);
  return v;
}

struct LevelList {
  GameObject* panel = nullptr;
  Transform* content = nullptr;
  engine::Text* stars = nullptr;
  MenuButton back;
};

// The level list: a scrolling column of level buttons under a header with the star total.
LevelList BuildLevelList(World& world, Transform* r) {
  LevelList l;
  GameObject* levelCanvas = Make(world, "LevelCanvas", r, {0, 0, 0});
  levelCanvas->AddComponent<engine::Canvas>(1);
  // The panel, not the canvas around it, is what gets switched. The frame canvas hangs under the
  // panel as well, so list and header show and hide together.
  l.panel = Make(world, "LevelPanel", &levelCanvas->transform, {0, 0, 0});
  Transform* lp = &l.panel->transform;
  // Larger than the 5.6 by 10 screen, so no strip of the home view shows at the edges.
  AddImage(world, "LevelBackground", lp, {0, 0, 0}, "rect", 12, 12, kTable, true);
  const float levelViewH = kLevelTop - kLevelBottom;
  GameObject* levelScroll = Make(world, "LevelScroll", lp, {0, (kLevelTop + kLevelBottom) / 2, 0});
  // A transparent image gives the scroll object the size of its window. It has to agree with
  // viewportHeight below, so both take levelViewH.
  levelScroll->AddComponent<engine::Image>("", 5.6f, levelViewH)->color = kClear;
  GameObject* levelContent = Make(world, "LevelContent", &levelScroll->transform, {0, 0, 0});
  l.content = &levelContent->transform;
  levelScroll->AddComponentWith<presentation::ScrollRectEx>([&](presentation::ScrollRectEx& s) {
    s.content = &levelContent->transform;
    s.viewportHeight = levelViewH;
  });
  // Only the row step is set; the column count and stepX keep ButtonGrid's own defaults.
  levelContent->AddComponentWith<menus::ButtonGrid>([](menus::ButtonGrid& g) { g.stepY = kLevelRow; });
  GameObject* levelFrameCanvas = Make(world, "LevelFrame", lp, {0, 0, 0});
  // One layer above the list, so that buttons scrolled past the top of the window pass under the
  // header.
  levelFrameCanvas->AddComponent<engine::Canvas>(2);
  Transform* lf = &levelFrameCanvas->transform;
  AddImage(world, "LevelHeader", lf, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  l.back = AddBackButton(world, "LevelBackButton", lf, {-2.2f, 4.35f, 0});
  AddFeedback(l.back);
  AddText(world, "LevelHeading", lf, {0, 4.35f, 0}, 0.36f, kWhite, Localized("menu_choose_level"), 3.2f, true);
  AddImage(world, "TotalStar", lf, {1.75f, 4.35f, 0}, "star", 0.42f, 0.42f, kGold);
  l.stars = AddText(world, "LevelTotalStars", lf, {2.35f, 4.35f, 0}, 0.32f, kWhite, "0", 0.9f, true);
  // Left-aligned, so that a longer total grows away from the star.
  l.stars->align = engine::TextAlign::Left;
  // Hidden at the start; the level controller receives the panel as levelObj.
  l.panel->SetActive(false);
  return l;
}

struct StageGrid {
  GameObject* panel = nullptr;
  Transform* content = nullptr;
  engine::Text* levelTxt = nullptr;
  engine::Text* stars = nullptr;
  MenuButton back;
  // In the order 99, 33, 00. AddHomeScreens and BindHomeButtons pick them by index, so a change of
  // order must be made there too.
  std::array<GameObject*, 3> debugButtons{};
};

// The stage grid: a scrolling grid of stage buttons under a header with the level and its stars,
// and a footer with the testers' pattern buttons.
StageGrid BuildStageGrid(World& world, Transform* r) {
  StageGrid g;
  // Here the panel is the parent of both canvases, so switching it takes grid, header and footer
  // together.
  g.panel = Make(world, "StagePanel", r, {0, 0, 0});
  GameObject* gridCanvas = Make(world, "StageGridCanvas", &g.panel->transform, {0, 0, 0});
  gridCanvas->AddComponent<engine::Canvas>(3);
  AddImage(world, "StageBackground", &gridCanvas->transform, {0, 0, 0}, "rect", 12, 12, kTable, true);
  const float gridViewH = kGridTop - kGridBottom;
  // The window from 3.7 down to -4.3 is centred at -0.3. The content is a child of this object, so
  // its origin is the middle of the window, not of the screen.
  GameObject* stageScroll = Make(world, "StageScroll", &gridCanvas->transform, {0, (kGridTop + kGridBottom) / 2, 0});
  stageScroll->AddComponent<engine::Image>("", 5.6f, gridViewH)->color = kClear;
  GameObject* stageContent = Make(world, "StageContent", &stageScroll->transform, {0, 0, 0});
  g.content = &stageContent->transform;
  stageScroll->AddComponentWith<presentation::ScrollRectEx>([&](presentation::ScrollRectEx& s) {
    s.content = &stageContent->transform;
    s.viewportHeight = gridViewH;
  });
  stageContent->AddComponentWith<menus::ButtonGrid>([](menus::ButtonGrid& grid) {
    grid.columns = kGridColumns;
    // One step for both axes makes the cells square.
    grid.stepX = grid.stepY = kStageStep;
  });
  GameObject* frameCanvas = Make(world, "StageFrame", &g.panel->transform, {0, 0, 0});
  frameCanvas->AddComponent<engine::Canvas>(4);
  Transform* sf = &frameCanvas->transform;
  AddImage(world, "StageHeader", sf, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  // Centre -4.65 and height 0.7 put the footer between -5.0, the bottom of the screen, and -4.3,
  // where the grid's window ends.
  AddImage(world, "StageFooter", sf, {0, -4.65f, 0}, "rect", 12, 0.7f, kBar, true);
  g.back = AddBackButton(world, "StageBackButton", sf, {-2.2f, 4.35f, 0});
  AddFeedback(g.back);
  // Right-aligned, so the word ends beside the number whatever its length in the current language:
  // the box's right edge is at -0.55 + 0.7 = 0.15.
  AddText(world, "StageLevelCaption", sf, {-0.55f, 4.35f, 0}, 0.3f, kDim, Localized("menu_level"), 1.4f, true)->align =
      engine::TextAlign::Right;
  g.levelTxt = AddText(world, "levelTxt", sf, {0.4f, 4.35f, 0}, 0.48f, kWhite, "", 0.8f, true);
  AddImage(world, "StageStar", sf, {1.45f, 4.35f, 0}, "star", 0.42f, 0.42f, kGold);
  g.stars = AddText(world, "StageTotalStars", sf, {2.2f, 4.35f, 0}, 0.32f, kWhite, "0", 1.2f, true);
  g.stars->align = engine::TextAlign::Left;
  const char* debugNames[3] = {"Btn99", "Btn33", "Btn00"};
  const char* debugCaptions[3] = {"99", "33", "00"};
  for (int i = 0; i < 3; ++i) {
    // Centred at -1.2, 0 and 1.2, so the 1.0 wide buttons are 0.2 apart.
    MenuButton b = AddButton(world, debugNames[i], sf, {-1.2f + 1.2f * static_cast<float>(i), -4.65f, 0}, 1.0f, 0.55f,
                             "rounded", kDim, debugCaptions[i], 0.26f, kInk);
    g.debugButtons[i] = b.go;
    // Each starts hidden, and the stage controller is handed the objects. Only the object is kept,
    // so later code has to fetch the Button from it.
    b.go->SetActive(false);
  }
  g.panel->SetActive(false);
  return g;
}

struct HomeDialogs {
  engine::Image* shadow = nullptr;
  engine::Image* shadow2 = nullptr;
  Dialog thanks, gift, hint, movieNote, quit, lock;
  engine::Text* hintCount = nullptr;
  presentation::DialogStack* stack = nullptr;
};

// The two shades, the dialogs over them and the dialog stack they open and close through.
HomeDialogs BuildHomeDialogs(World& world, Transform* r) {
  HomeDialogs d;
  GameObject* shades = Make(world, "ShadeCanvas", r, {0, 0, 0});
  shades->AddComponent<engine::Canvas>(10);
  // Both shades start fully transparent, on a layer above the views and below the dialogs. The
  // index and level controllers get both, the stage controller only the first.
  d.shadow = AddImage(world, "shadow", &shades->transform, {0, 0, 0}, "rect", 12, 12, kClear);
  d.shadow2 = AddImage(world, "shadow2", &shades->transform, {0, 0, 0}, "rect", 12, 12, kClear);
  GameObject* canvas = Make(world, "DialogCanvas", r, {0, 0, 0});
  canvas->AddComponent<engine::Canvas>(11);
  Transform* dl = &canvas->transform;
  const std::string ok = Localized("menu_ok");
  d.thanks = AddDialog(world, "thanksDialog", dl, ok);
  d.gift = AddDialog(world, "dairyPresentDialog", dl, ok);
  d.hint = AddDialog(world, "hintDialog", dl, ok);
  // The icon and the number fill the space between the message at 0.35 and the OK button, whose
  // top edge is at -0.8.
  AddImage(world, "HintIcon", &d.hint.go->transform, {-0.35f, -0.4f, 0}, "hand", 0.4f, 0.4f, kOrange);
  d.hintCount = AddText(world, "hintCount", &d.hint.go->transform, {0.3f, -0.4f, 0}, 0.38f, kInk, "", 1.0f, true);
  d.movieNote = AddDialog(world, "movieDialog", dl, ok);
  // This title and both quit texts are fixed while the scene is built. The remaining titles and
  // messages stay blank here and are handed to the index and stage controllers.
  d.movieNote.title->text = Localized("movie_title");
  d.quit = AddDialog(world, "quitDialog", dl, Localized("quit_yes"), Localized("quit_no"));
  d.quit.title->text = Localized("quit_title");
  d.quit.message->text = Localized("quit_msg");
  d.lock = AddDialog(world, "stageLockDialog", dl, ok);
  d.stack = world.CreateObject("DialogStack")->AddComponent<presentation::DialogStack>();
  // The controllers receive the stack and the shades separately, so a further shade must be
  // registered here as well as passed to them.
  for (engine::Image* shade : {d.shadow, d.shadow2}) d.stack->AddShade(shade, presentation::ShadeRelease::WhenFaded);
  return d;
}

struct HomeScreens {
  menus::StageController* stages = nullptr;
  menus::LevelController* levels = nullptr;
  menus::IndexController* index = nullptr;
  menus::DailyPuzzleController* daily = nullptr;
};

// The screens' components on the scene root, handed their parts and the play session.
HomeScreens AddHomeScreens(GameObject* root, const HomeView& v, const LevelList& l, const StageGrid& g,
                           const HomeDialogs& d, presentation::TitleAnimation* title, game::PlaySession& session) {
  HomeScreens s;
  s.stages = root->AddComponentWith<menus::StageController>([&](menus::StageController& c) {
    c.stageObj = g.panel;
    c.levelTxt = g.levelTxt;
    c.totalStarTxt = g.stars;
    // The templates are registered by RegisterMenuButtonTemplates, which BuildIndexScene calls
    // before it adds this controller.
    c.stageBtnAObj = kStageButtonA;
    c.stageBtnBObj = kStageButtonB;
    c.stageBtnCObj = kStageButtonC;
    c.stageBtnParent = g.content;
    c.stagelock_title = d.lock.title;
    c.stagelock_msg = d.lock.message;
    // Despite the field's name this is the lock dialog, matching the title and message above; the
    // real hint dialog goes to the index controller.
    c.hintDialog = d.lock.go;
    c.shadow = d.shadow;
    c.dialogs = d.stack;
    // A pointer to the caller's session, not a copy, so the session has to outlive the controllers
    // that hold it.
    c.session = &session;
    c.btn99Obj = g.debugButtons[0];
    c.btn33Obj = g.debugButtons[1];
    c.btn00Obj = g.debugButtons[2];
  });
  // Takes the title animation, which therefore has to exist before AddHomeScreens is called.
  s.levels = root->AddComponentWith<menus::LevelController>([&](menus::LevelController& c) {
    c.levelObj = l.panel;
    c.totalStarTxt = l.stars;
    c.levelBtnObj = kLevelButton;
    c.levelBtnParent = l.content;
    c.shadow = d.shadow;
    c.shadow2 = d.shadow2;
    c.dialogs = d.stack;
    c.session = &session;
    c.titleAnim = title;
  });
  // Comes after the stage and level controllers because it stores pointers to both; added earlier,
  // it would be given nulls.
  s.index = root->AddComponentWith<menus::IndexController>([&](menus::IndexController& c) {
    c.soundBtnImage = v.soundIcon;
    // Element 0 is the picture for sound off and element 1 the one for sound on, the same sprite
    // the icon is built with.
    c.soundBtnSprites = {"speaker_off", "speaker"};
    // The present button is passed twice, as the whole object and as its Button component.
    c.btnDairyPresent = v.present.go;
    c.btnDailyPsesent = v.present.button;
    c.txtDailyPresent = v.countdown;
    c.btnMovie = v.movie.button;
    c.shadow = d.shadow;
    c.shadow2 = d.shadow2;
    c.dialogs = d.stack;
    c.thanksDialog = d.thanks.go;
    c.thanks_title = d.thanks.title;
    c.thanks_msg = d.thanks.message;
    c.dairyPresentDialog = d.gift.go;
    // These two fields, whatever their names suggest, are the title and the message of the gift
    // dialog.
    c.top_bonus = d.gift.title;
    c.review_msg5 = d.gift.message;
    c.hintDialog = d.hint.go;
    c.hint_title = d.hint.title;
    c.hint_msg = d.hint.message;
    c.hint_count = d.hintCount;
    c.hintsLine = v.hintsLine;
    c.quitDialog = d.quit.go;
    c.movieDialog = d.movieNote.go;
    c.movie_msg = d.movieNote.message;
    c.levelCont = s.levels;
    c.stageCont = s.stages;
  });
  s.daily = root->AddComponentWith<menus::DailyPuzzleController>([&](menus::DailyPuzzleController& c) {
    c.button = v.daily.button;
    c.status = v.dailyStatus;
    c.dayBadge = v.dailyDay;
    c.session = &session;
  });
  return s;
}

// What each button does, and what the back key does over each dialog.
void BindHomeButtons(const HomeView& v, const LevelList& l, const StageGrid& g, const HomeDialogs& d,
                     const HomeScreens& s) {
  // The click handlers outlive this call and the structs passed to it, which are locals of
  // BuildIndexScene. They therefore copy the pointers they need; capturing v, l, g, d or s by
  // reference would leave them dangling.
  auto* index = s.index;
  auto* levels = s.levels;
  auto* stages = s.stages;
  v.daily.button->onClick.push_back([daily = s.daily] { daily->PushDaily(); });
  v.play.button->onClick.push_back([levels] { levels->PushOpen(); });
  v.present.button->onClick.push_back([index] { index->PushDairyPresent(); });
  v.movie.button->onClick.push_back([index] { index->PushMovie(); });
  v.sound.button->onClick.push_back([index] { index->PushSound(); });
  v.ranking.button->onClick.push_back([index] { index->PushRanking(); });
  v.awards.button->onClick.push_back([index] { index->PushAchivement(); });
  v.store.button->onClick.push_back([index] { index->PushSocialBtn(); });
  l.back.button->onClick.push_back([levels] { levels->CloseLevelList(); });
  // The way back from the stage grid also goes through the level controller, not the stage
  // controller.
  g.back.button->onClick.push_back([levels] { levels->CloseStageSelect(); });
  d.thanks.ok.button->onClick.push_back([index, go = d.thanks.go] { index->CloseDialog(go); });
  d.gift.ok.button->onClick.push_back([index, go = d.gift.go] { index->CloseDialog(go); });
  // The hint dialog closes through CloseDialog3, from its button and from the back key alike; keep
  // the two in step.
  d.hint.ok.button->onClick.push_back([index, go = d.hint.go] { index->CloseDialog3(go); });
  d.movieNote.ok.button->onClick.push_back([index, go = d.movieNote.go] { index->CloseDialog(go); });
  d.quit.ok.button->onClick.push_back([index] { index->PushQuit(); });
  // The same call as the back key's for this dialog, so pressing back there means "no".
  d.quit.cancel.button->onClick.push_back([index, go = d.quit.go] { index->CloseDialog(go); });
  d.lock.ok.button->onClick.push_back([stages] { stages->CloseLockDialog(); });

  // The back key closes the dialog opened last.
  for (GameObject* go : {d.thanks.go, d.gift.go, d.movieNote.go, d.quit.go})
    d.stack->OnBack(go, [index, go] { index->CloseDialog(go); });
  d.stack->OnBack(d.hint.go, [index, go = d.hint.go] { index->CloseDialog3(go); });
  // The lock dialog closes through the stage controller. This handler plays the select sound
  // itself before closing, while the click handler of its OK button only closes.
  d.stack->OnBack(d.lock.go, [stages] {
    presentation::SoundController::PlaySE(presentation::SEtype::Select);
    stages->CloseLockDialog();
  });
  // StageGrid keeps only the objects of these buttons, so the Button is looked up here; the lookup
  // relies on AddButton having put one on each.
  g.debugButtons[0]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push99Btn(); });
  g.debugButtons[1]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push33Btn(); });
  g.debugButtons[2]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push00Btn(); });
}

// --- The scene ----------------------------------------------------------------

void BuildIndexScene(World& world) {
  // Saves, texts, sound, ads and button templates are set up before any view, so code that runs
  // while the views are built finds them in place.
  world.CreateObject("SaveController")->AddComponent<progress::SaveController>();
  world.CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
  presentation::CreateSoundObject(world);
  framework::AddAdmobObject(world);
  RegisterMenuButtonTemplates();

  GameObject* root = world.CreateObject("IndexRoot");
  Transform* r = &root->transform;
  // The four builders don't use each other's results. What they return are plain pointers into the
  // scene: the structs end with this function, the objects stay in the world.
  const HomeView home = BuildHomeView(world, r);
  const LevelList levels = BuildLevelList(world, r);
  const StageGrid stages = BuildStageGrid(world, r);
  const HomeDialogs dialogs = BuildHomeDialogs(world, r);

  // The falling matches and the motion of the home view.
  GameObject* animation = world.CreateObject("TitleAnimation");
  // Needs the home view and the shades, and is needed by the level controller, which fixes its
  // place between the builders and AddHomeScreens.
  auto* title = animation->AddComponentWith<presentation::TitleAnimation>([&](presentation::TitleAnimation& a) {
    a.btnDailyPsesent = home.present.button;
    a.txtDailyPresent = home.countdown;
    // AddButton leaves the caption null when its text is empty, so "menu_start" must yield some
    // text for this line to work.
    a.txtStartButton = home.play.caption->gameObject();
    a.shades = {dialogs.shadow, dialogs.shadow2};
    a.shadeRestAlpha = presentation::kDialogShadeAlpha;
  });

  const HomeScreens screens =
      AddHomeScreens(root, home, levels, stages, dialogs, title, game::PlaySession::Of(world));
  // Binding waits until the controllers exist, because the handlers copy their pointers at this
  // moment.
  BindHomeButtons(home, levels, stages, dialogs, screens);
  engine::KeyboardFocus::Create(world);
}

// Registration is a side effect of initializing this constant, normally before main. The comma
// expression drops what RegisterScene gives and yields true. In a static library the linker may
// leave the object file out, and the scene with it, if nothing else refers to it.
const bool registered = (engine::World::RegisterScene("Index", &BuildIndexScene), true);

}  // namespace
}  // namespace index_scene
