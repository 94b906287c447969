// The "Index" scene: the home view over the falling matches, the level list
// and the stage grid as panels above it, the shades and the dialogs on top.
// Phone portrait, 10 units tall and about 5.6 wide; every button is at least
// 0.7 units (44 pixels of a 360 x 640 screen) tall.
#include <string>

#include "engine/back_key.h"
#include "engine/focus.h"
#include "engine/keyboard_focus.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "framework/admob_object.h"
#include "menus/button_grid.h"
#include "menus/daily_puzzle_controller.h"
#include "menus/index_controller.h"
#include "menus/level_controller.h"
#include "menus/menu_texts.h"
#include "menus/stage_controller.h"
#include "presentation/button_content_down.h"
#include "presentation/palette.h"
#include "presentation/scroll_rect_ex.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"
#include "presentation/title_animation.h"
#include "progress/localization_manager.h"
#include "progress/save_controller.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;
using menus::Localized;
namespace palette = presentation::palette;

constexpr Color kTable = palette::kTableSurface;
constexpr Color kBar{0.08f, 0.14f, 0.16f, 1};
constexpr Color kCream{0.95f, 0.93f, 0.86f, 1};
constexpr Color kOrange{0.93f, 0.55f, 0.20f, 1};
constexpr Color kGold{1.00f, 0.80f, 0.25f, 1};
constexpr Color kGreen{0.36f, 0.82f, 0.45f, 1};
constexpr Color kSlate{0.30f, 0.36f, 0.38f, 1};
constexpr Color kDim{0.62f, 0.68f, 0.70f, 1};
constexpr Color kInk{0.16f, 0.20f, 0.22f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};

constexpr const char* kLevelButton = "Menus/LevelButton";
constexpr const char* kStageButtonA = "Menus/StageButtonA";
constexpr const char* kStageButtonB = "Menus/StageButtonB";
constexpr const char* kStageButtonC = "Menus/StageButtonC";

constexpr float kLevelRow = 1.3f, kLevelButtonW = 4.8f, kLevelButtonH = 1.1f;
constexpr int kGridColumns = 5;
constexpr float kStageStep = 1.05f, kStageButton = 0.9f;
// The stage grid's window: between the header (top 3.7) and the footer (bottom -4.3).
constexpr float kGridTop = 3.7f, kGridBottom = -4.3f;
constexpr float kLevelTop = 3.7f, kLevelBottom = -4.9f;

GameObject* Make(World& world, const std::string& name, Transform* parent, Vec3 at) {
  GameObject* go = world.CreateObject(name, parent);
  go->transform.localPosition = at;
  return go;
}

engine::Image* AddImage(World& world, const std::string& name, Transform* parent, Vec3 at, const std::string& sprite,
                        float w, float h, Color color, bool catchesTouches = false) {
  auto* image = Make(world, name, parent, at)->AddComponent<engine::Image>(sprite, w, h);
  image->color = color;
  image->raycastTarget = catchesTouches;
  return image;
}

engine::Text* AddText(World& world, const std::string& name, Transform* parent, Vec3 at, float size, Color color,
                      const std::string& content, float width, bool bold = false) {
  auto* text = Make(world, name, parent, at)->AddComponent<engine::Text>(content, size);
  text->color = color;
  text->width = width;
  text->height = size * 1.3f;
  text->bold = bold;
  return text;
}

struct MenuButton {
  GameObject* go = nullptr;
  engine::Button* button = nullptr;
  engine::Image* face = nullptr;
  engine::Text* caption = nullptr;
};

// A button: an invisible area that takes the press, a face as its first
// child (the picture the feedback tints) and a caption. The feedback
// component goes on last, once the children it looks at exist.
MenuButton AddButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                     const std::string& faceSprite, Color faceColor, const std::string& caption, float captionSize,
                     Color captionColor, Vec3 captionAt = {0, 0, 0}, float captionWidth = 0) {
  MenuButton b;
  b.go = Make(world, name, parent, at);
  b.go->AddComponent<engine::Image>("", w, h)->color = kClear;
  b.face = AddImage(world, "Face", &b.go->transform, {0, 0, 0}, faceSprite, w, h, faceColor);
  if (!caption.empty())
    b.caption = AddText(world, "Caption", &b.go->transform, captionAt, captionSize, captionColor, caption,
                        captionWidth > 0 ? captionWidth : w - 0.1f, true);
  b.button = b.go->AddComponent<engine::Button>();
  return b;
}

void AddFeedback(const MenuButton& b, bool level = false, bool stage = false) {
  b.go->AddComponentWith<presentation::ButtonContentDown>([&](presentation::ButtonContentDown& f) {
    f.isLevelSelectButton = level;
    f.isStageSelectButton = stage;
  });
}

// An arrow pointing left on a small button: the way back.
MenuButton AddBackButton(World& world, const std::string& name, Transform* parent, Vec3 at) {
  MenuButton b = AddButton(world, name, parent, at, 0.95f, 0.8f, "rounded", kCream, "", 0, kInk);
  AddImage(world, "Icon", &b.go->transform, {0, 0, 0}, "arrow", 0.45f, 0.45f, kInk)->gameObject()->transform.localRotation =
      90;
  return b;
}

// A padlock drawn from plain shapes: a ring above a body.
void AddPadlock(World& world, Transform* parent, Vec3 at, float size, Color color, Color hole) {
  AddImage(world, "LockRing", parent, {at.x, at.y + size * 0.28f, 0}, "circle", size * 0.62f, size * 0.62f, color);
  AddImage(world, "LockHole", parent, {at.x, at.y + size * 0.28f, 0}, "circle", size * 0.34f, size * 0.34f, hole);
  AddImage(world, "LockBody", parent, {at.x, at.y - size * 0.08f, 0}, "rounded", size * 0.8f, size * 0.55f, color);
}

// --- Templates of the level and stage buttons --------------------------------

GameObject* MakeLevelButton(World& world) {
  MenuButton b = AddButton(world, "LevelButton", nullptr, {0, 0, 0}, kLevelButtonW, kLevelButtonH, "rounded", kCream,
                           "", 0, kInk);
  Transform* t = &b.go->transform;
  AddText(world, "Caption", t, {-1.55f, 0.2f, 0}, 0.26f, kSlate, Localized("menu_level"), 1.5f, true);
  AddText(world, "LevelNo", t, {-1.55f, -0.17f, 0}, 0.5f, kInk, "", 1.5f, true);
  GameObject* locked = Make(world, "locked", t, {1.7f, 0, 0});
  AddPadlock(world, &locked->transform, {0, 0, 0}, 0.6f, kSlate, kCream);
  GameObject* progress = Make(world, "progress", t, {0.9f, 0, 0});
  engine::Text* count = AddText(world, "Count", &progress->transform, {0, 0, 0}, 0.46f, kInk, "0", 1.1f, true);
  count->align = engine::TextAlign::Right;
  engine::Text* outOf = AddText(world, "OutOf", &progress->transform, {1.1f, -0.04f, 0}, 0.3f, kSlate, "/ 50", 1.0f);
  outOf->align = engine::TextAlign::Left;
  GameObject* complete = Make(world, "complete", t, {0.85f, 0, 0});
  AddImage(world, "Medal", &complete->transform, {-0.65f, 0, 0}, "star", 0.6f, 0.6f, kGold);
  AddText(world, "CompleteText", &complete->transform, {0.45f, 0, 0}, 0.3f, kOrange, Localized("menu_complete"), 1.6f,
          true);
  AddFeedback(b, true, false);
  return b.go;
}

enum class StageLook { Cleared, Open, Locked };

// Cleared: a square tile with a star badge; open: a plain square tile; locked: a round token
// with a padlock. Each state has its shape as well as its colour. The hint mark, hidden here,
// is a hand badge and a "+1 hint" tag, which read the same on every state.
GameObject* MakeStageButton(World& world, StageLook look) {
  const bool locked = look == StageLook::Locked;
  const Color face = look == StageLook::Cleared ? palette::kStageCleared
                     : locked                   ? palette::kStageLocked
                                                : palette::kStageOpen;
  MenuButton b = AddButton(world, "StageButton", nullptr, {0, 0, 0}, kStageButton, kStageButton,
                           locked ? "circle" : "rounded", face, "", 0, kInk);
  Transform* t = &b.go->transform;
  AddText(world, "StageText", t, {0, locked ? 0.14f : 0.04f, 0}, locked ? 0.28f : 0.36f,
          locked ? palette::kStageLockedInk : kInk, "", kStageButton, true);
  if (look == StageLook::Cleared) {
    AddImage(world, "ClearedBadge", t, {0.3f, 0.3f, 0}, "circle", 0.38f, 0.38f, kInk);
    AddImage(world, "ClearedStar", t, {0.3f, 0.31f, 0}, "star", 0.3f, 0.3f, palette::kStageCleared);
  }
  if (locked) AddPadlock(world, t, {0, -0.2f, 0}, 0.3f, palette::kStageLockedInk, palette::kStageLocked);
  // The hand badge ("Image") and the tag ("HintText"), each switched on with its children.
  engine::Image* hand = AddImage(world, "Image", t, {-0.3f, 0.3f, 0}, "circle", 0.38f, 0.38f, palette::kHintStage);
  AddImage(world, "HintHand", &hand->gameObject()->transform, {0, 0, 0}, "hand", 0.26f, 0.26f, kWhite);
  hand->gameObject()->SetActive(false);
  engine::Image* tag =
      AddImage(world, "HintText", t, {0, -0.4f, 0}, "rounded", kStageButton * 0.92f, 0.22f, palette::kHintStage);
  AddText(world, "HintTag", &tag->gameObject()->transform, {0, 0, 0}, 0.16f, kWhite, Localized("menu_hint_mark"),
          kStageButton * 0.9f, true);
  tag->gameObject()->SetActive(false);
  AddFeedback(b, false, true);
  return b.go;
}

void RegisterTemplates() {
  if (engine::Resources::HasTemplate(kLevelButton)) return;
  engine::Resources::RegisterTemplate(kLevelButton, &MakeLevelButton);
  engine::Resources::RegisterTemplate(kStageButtonA, [](World& w) { return MakeStageButton(w, StageLook::Cleared); });
  engine::Resources::RegisterTemplate(kStageButtonB, [](World& w) { return MakeStageButton(w, StageLook::Open); });
  engine::Resources::RegisterTemplate(kStageButtonC, [](World& w) { return MakeStageButton(w, StageLook::Locked); });
}

// --- Dialogs ------------------------------------------------------------------

struct Dialog {
  GameObject* go = nullptr;
  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  MenuButton ok;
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
  d.title = AddText(world, "Title", t, {0, 1.2f, 0}, 0.42f, kInk, "", 4.5f, true);
  d.message = AddText(world, "Message", t, {0, 0.35f, 0}, 0.28f, kInk, "", 4.4f);
  const bool two = !cancelCaption.empty();
  d.ok = AddButton(world, name + "Ok", t, {two ? 1.15f : 0, -1.2f, 0}, 2.0f, 0.8f, "rounded", kOrange, okCaption, 0.32f,
                   kWhite);
  AddFeedback(d.ok);
  d.ok.go->AddComponent<engine::DefaultFocus>();
  if (two) {
    d.cancel = AddButton(world, name + "Cancel", t, {-1.15f, -1.2f, 0}, 2.0f, 0.8f, "rounded", kDim, cancelCaption, 0.32f,
                         kInk);
    AddFeedback(d.cancel);
  }
  d.go->SetActive(false);
  return d;
}

// --- The scene ----------------------------------------------------------------

void BuildIndexScene(World& world) {
  world.CreateObject("SaveController")->AddComponent<progress::SaveController>();
  world.CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
  presentation::CreateSoundObject(world);
  framework::AddAdmobObject(world);
  RegisterTemplates();

  GameObject* root = world.CreateObject("IndexRoot");
  Transform* r = &root->transform;

  // Home view. Transparent, so the falling matches show behind it.
  GameObject* home = Make(world, "HomeCanvas", r, {0, 0, 0});
  home->AddComponent<engine::Canvas>(0);
  Transform* h = &home->transform;
  AddText(world, "Title", h, {0, 3.2f, 0}, 0.66f, {0.98f, 0.93f, 0.80f, 1}, Localized("menu_title"), 5.4f, true);
  engine::Text* hintsLine = AddText(world, "HintCount", h, {0, 2.3f, 0}, 0.3f, kDim, "", 5.0f);

  MenuButton play = AddButton(world, "PlayButton", h, {0, 0.8f, 0}, 3.4f, 1.1f, "rounded", kOrange, Localized("menu_start"),
                              0.5f, kWhite);
  AddFeedback(play);
  MenuButton present = AddButton(world, "PresentButton", h, {-1.35f, -0.9f, 0}, 2.5f, 1.0f, "rounded", kCream,
                                 Localized("menu_present"), 0.26f, kInk, {0.28f, 0, 0}, 1.8f);
  AddImage(world, "Icon", &present.go->transform, {-0.92f, 0, 0}, "star", 0.45f, 0.45f, kGold);
  AddFeedback(present);
  engine::Text* countdown = AddText(world, "txtDailyPresent", h, {-1.35f, -1.7f, 0}, 0.28f, kWhite, "", 2.5f, true);
  MenuButton movie = AddButton(world, "MovieButton", h, {1.35f, -0.9f, 0}, 2.5f, 1.0f, "rounded", kCream,
                               Localized("menu_movie"), 0.26f, kInk, {0.28f, 0, 0}, 1.8f);
  AddImage(world, "Icon", &movie.go->transform, {-0.92f, 0, 0}, "arrow", 0.42f, 0.42f, kOrange)
      ->gameObject()->transform.localRotation = -90;
  AddFeedback(movie);

  // The puzzle of the day, under the daily present: a calendar leaf with the day, the title and
  // the days solved.
  MenuButton daily = AddButton(world, "DailyPuzzleButton", h, {0, -2.36f, 0}, 5.1f, 0.8f, "rounded", kCream,
                               Localized("daily_title"), 0.27f, kInk, {0.35f, 0.14f, 0}, 4.0f);
  AddImage(world, "Leaf", &daily.go->transform, {-2.1f, 0, 0}, "rounded", 0.6f, 0.62f, kOrange);
  engine::Text* dailyDay = AddText(world, "DailyDay", &daily.go->transform, {-2.1f, -0.02f, 0}, 0.3f, kWhite, "", 0.6f, true);
  engine::Text* dailyStatus =
      AddText(world, "DailyStatus", &daily.go->transform, {0.35f, -0.18f, 0}, 0.2f, kSlate, "", 4.0f);
  AddFeedback(daily);

  // The bottom row: sound, leaderboard, achievements, store page.
  const float rowY = -3.5f;
  auto smallButton = [&](const std::string& name, float x, const std::string& caption) {
    MenuButton b = AddButton(world, name, h, {x, rowY, 0}, 1.25f, 1.15f, "rounded", kCream, caption, 0.2f, kInk,
                             {0, -0.36f, 0});
    return b;
  };
  MenuButton sound = smallButton("SoundButton", -2.0f, Localized("menu_sound"));
  engine::Image* soundIcon = AddImage(world, "Icon", &sound.go->transform, {0, 0.12f, 0}, "speaker", 0.5f, 0.5f, kGreen);
  AddFeedback(sound);
  MenuButton ranking = smallButton("RankingButton", -0.67f, Localized("menu_ranking"));
  for (int i = 0; i < 3; ++i) {
    const float heights[3] = {0.3f, 0.5f, 0.22f};
    AddImage(world, "Bar" + std::to_string(i), &ranking.go->transform,
             {-0.18f + 0.18f * static_cast<float>(i), 0.03f + heights[i] / 2, 0}, "rect", 0.15f, heights[i], kOrange);
  }
  AddFeedback(ranking);
  MenuButton awards = smallButton("AchievementsButton", 0.67f, Localized("menu_achievements"));
  AddImage(world, "Icon", &awards.go->transform, {0, 0.14f, 0}, "star", 0.5f, 0.5f, kGold);
  AddFeedback(awards);
  MenuButton store = smallButton("StoreButton", 2.0f, Localized("menu_store"));
  AddImage(world, "Icon", &store.go->transform, {0, 0.14f, 0}, "hand", 0.5f, 0.5f, kInk);
  AddFeedback(store);

  // Level list.
  GameObject* levelCanvas = Make(world, "LevelCanvas", r, {0, 0, 0});
  levelCanvas->AddComponent<engine::Canvas>(1);
  GameObject* levelObj = Make(world, "LevelPanel", &levelCanvas->transform, {0, 0, 0});
  Transform* lp = &levelObj->transform;
  AddImage(world, "LevelBackground", lp, {0, 0, 0}, "rect", 12, 12, kTable, true);
  const float levelViewH = kLevelTop - kLevelBottom;
  GameObject* levelScroll = Make(world, "LevelScroll", lp, {0, (kLevelTop + kLevelBottom) / 2, 0});
  levelScroll->AddComponent<engine::Image>("", 5.6f, levelViewH)->color = kClear;
  GameObject* levelContent = Make(world, "LevelContent", &levelScroll->transform, {0, 0, 0});
  auto* levelList = levelScroll->AddComponentWith<presentation::ScrollRectEx>([&](presentation::ScrollRectEx& s) {
    s.content = &levelContent->transform;
    s.viewportHeight = levelViewH;
  });
  (void)levelList;
  levelContent->AddComponentWith<menus::ButtonGrid>([](menus::ButtonGrid& g) { g.stepY = kLevelRow; });
  GameObject* levelFrameCanvas = Make(world, "LevelFrame", lp, {0, 0, 0});
  levelFrameCanvas->AddComponent<engine::Canvas>(2);
  Transform* lf = &levelFrameCanvas->transform;
  AddImage(world, "LevelHeader", lf, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  MenuButton levelBack = AddBackButton(world, "LevelBackButton", lf, {-2.2f, 4.35f, 0});
  AddFeedback(levelBack);
  AddText(world, "LevelHeading", lf, {0, 4.35f, 0}, 0.36f, kWhite, Localized("menu_choose_level"), 3.2f, true);
  AddImage(world, "TotalStar", lf, {1.75f, 4.35f, 0}, "star", 0.42f, 0.42f, kGold);
  engine::Text* levelStars = AddText(world, "LevelTotalStars", lf, {2.35f, 4.35f, 0}, 0.32f, kWhite, "0", 0.9f, true);
  levelStars->align = engine::TextAlign::Left;
  levelObj->SetActive(false);

  // Stage grid.
  GameObject* stageObj = Make(world, "StagePanel", r, {0, 0, 0});
  GameObject* gridCanvas = Make(world, "StageGridCanvas", &stageObj->transform, {0, 0, 0});
  gridCanvas->AddComponent<engine::Canvas>(3);
  AddImage(world, "StageBackground", &gridCanvas->transform, {0, 0, 0}, "rect", 12, 12, kTable, true);
  const float gridViewH = kGridTop - kGridBottom;
  GameObject* stageScroll = Make(world, "StageScroll", &gridCanvas->transform, {0, (kGridTop + kGridBottom) / 2, 0});
  stageScroll->AddComponent<engine::Image>("", 5.6f, gridViewH)->color = kClear;
  GameObject* stageContent = Make(world, "StageContent", &stageScroll->transform, {0, 0, 0});
  stageScroll->AddComponentWith<presentation::ScrollRectEx>([&](presentation::ScrollRectEx& s) {
    s.content = &stageContent->transform;
    s.viewportHeight = gridViewH;
  });
  stageContent->AddComponentWith<menus::ButtonGrid>([](menus::ButtonGrid& g) {
    g.columns = kGridColumns;
    g.stepX = g.stepY = kStageStep;
  });
  GameObject* frameCanvas = Make(world, "StageFrame", &stageObj->transform, {0, 0, 0});
  frameCanvas->AddComponent<engine::Canvas>(4);
  Transform* sf = &frameCanvas->transform;
  AddImage(world, "StageHeader", sf, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  AddImage(world, "StageFooter", sf, {0, -4.65f, 0}, "rect", 12, 0.7f, kBar, true);
  MenuButton stageBack = AddBackButton(world, "StageBackButton", sf, {-2.2f, 4.35f, 0});
  AddFeedback(stageBack);
  AddText(world, "StageLevelCaption", sf, {-0.55f, 4.35f, 0}, 0.3f, kDim, Localized("menu_level"), 1.4f, true)->align =
      engine::TextAlign::Right;
  engine::Text* levelTxt = AddText(world, "levelTxt", sf, {0.4f, 4.35f, 0}, 0.48f, kWhite, "", 0.8f, true);
  AddImage(world, "StageStar", sf, {1.45f, 4.35f, 0}, "star", 0.42f, 0.42f, kGold);
  engine::Text* stageStars = AddText(world, "StageTotalStars", sf, {2.2f, 4.35f, 0}, 0.32f, kWhite, "0", 1.2f, true);
  stageStars->align = engine::TextAlign::Left;
  std::array<GameObject*, 3> debugButtons{};
  const char* debugNames[3] = {"Btn99", "Btn33", "Btn00"};
  const char* debugCaptions[3] = {"99", "33", "00"};
  for (int i = 0; i < 3; ++i) {
    MenuButton b = AddButton(world, debugNames[i], sf, {-1.2f + 1.2f * static_cast<float>(i), -4.65f, 0}, 1.0f, 0.55f,
                             "rounded", kDim, debugCaptions[i], 0.26f, kInk);
    debugButtons[i] = b.go;
    b.go->SetActive(false);
  }
  stageObj->SetActive(false);

  // Shades, then the dialogs over them.
  GameObject* shades = Make(world, "ShadeCanvas", r, {0, 0, 0});
  shades->AddComponent<engine::Canvas>(10);
  engine::Image* shadow = AddImage(world, "shadow", &shades->transform, {0, 0, 0}, "rect", 12, 12, kClear);
  engine::Image* shadow2 = AddImage(world, "shadow2", &shades->transform, {0, 0, 0}, "rect", 12, 12, kClear);
  GameObject* dialogs = Make(world, "DialogCanvas", r, {0, 0, 0});
  dialogs->AddComponent<engine::Canvas>(11);
  Transform* dl = &dialogs->transform;
  const std::string ok = Localized("menu_ok");
  Dialog thanks = AddDialog(world, "thanksDialog", dl, ok);
  Dialog gift = AddDialog(world, "dairyPresentDialog", dl, ok);
  Dialog hint = AddDialog(world, "hintDialog", dl, ok);
  AddImage(world, "HintIcon", &hint.go->transform, {-0.35f, -0.4f, 0}, "hand", 0.4f, 0.4f, kOrange);
  engine::Text* hintCount = AddText(world, "hintCount", &hint.go->transform, {0.3f, -0.4f, 0}, 0.38f, kInk, "", 1.0f, true);
  Dialog movieNote = AddDialog(world, "movieDialog", dl, ok);
  movieNote.title->text = Localized("movie_title");
  Dialog quit = AddDialog(world, "quitDialog", dl, Localized("quit_yes"), Localized("quit_no"));
  quit.title->text = Localized("quit_title");
  quit.message->text = Localized("quit_msg");
  Dialog lock = AddDialog(world, "stageLockDialog", dl, ok);

  // The falling matches and the motion of the home view.
  GameObject* animation = world.CreateObject("TitleAnimation");
  auto* title = animation->AddComponentWith<presentation::TitleAnimation>([&](presentation::TitleAnimation& a) {
    a.btnDailyPsesent = present.button;
    a.txtDailyPresent = countdown;
    a.txtStartButton = play.caption->gameObject();
  });

  auto* stages = root->AddComponentWith<menus::StageController>([&](menus::StageController& s) {
    s.stageObj = stageObj;
    s.levelTxt = levelTxt;
    s.totalStarTxt = stageStars;
    s.stageBtnAObj = kStageButtonA;
    s.stageBtnBObj = kStageButtonB;
    s.stageBtnCObj = kStageButtonC;
    s.stageBtnParent = &stageContent->transform;
    s.stagelock_title = lock.title;
    s.stagelock_msg = lock.message;
    s.hintDialog = lock.go;
    s.btn99Obj = debugButtons[0];
    s.btn33Obj = debugButtons[1];
    s.btn00Obj = debugButtons[2];
  });
  auto* levels = root->AddComponentWith<menus::LevelController>([&](menus::LevelController& l) {
    l.levelObj = levelObj;
    l.totalStarTxt = levelStars;
    l.levelBtnObj = kLevelButton;
    l.levelBtnParent = &levelContent->transform;
    l.shadow = shadow;
    l.shadow2 = shadow2;
    l.titleAnim = title;
  });
  auto* index = root->AddComponentWith<menus::IndexController>([&](menus::IndexController& c) {
    c.soundBtnImage = soundIcon;
    c.soundBtnSprites = {"speaker_off", "speaker"};
    c.btnDairyPresent = present.go;
    c.btnDailyPsesent = present.button;
    c.txtDailyPresent = countdown;
    c.btnMovie = movie.button;
    c.shadow = shadow;
    c.shadow2 = shadow2;
    c.thanksDialog = thanks.go;
    c.thanks_title = thanks.title;
    c.thanks_msg = thanks.message;
    c.dairyPresentDialog = gift.go;
    c.top_bonus = gift.title;
    c.review_msg5 = gift.message;
    c.hintDialog = hint.go;
    c.hint_title = hint.title;
    c.hint_msg = hint.message;
    c.hint_count = hintCount;
    c.hintsLine = hintsLine;
    c.quitDialog = quit.go;
    c.movieDialog = movieNote.go;
    c.movie_msg = movieNote.message;
    c.levelCont = levels;
    c.stageCont = stages;
  });

  auto* dailyPuzzle = root->AddComponentWith<menus::DailyPuzzleController>([&](menus::DailyPuzzleController& d) {
    d.button = daily.button;
    d.status = dailyStatus;
    d.dayBadge = dailyDay;
  });

  // What each button does.
  daily.button->onClick.push_back([dailyPuzzle] { dailyPuzzle->PushDaily(); });
  play.button->onClick.push_back([levels] { levels->PushOpen(); });
  present.button->onClick.push_back([index] { index->PushDairyPresent(); });
  movie.button->onClick.push_back([index] { index->PushMovie(); });
  sound.button->onClick.push_back([index] { index->PushSound(); });
  ranking.button->onClick.push_back([index] { index->PushRanking(); });
  awards.button->onClick.push_back([index] { index->PushAchivement(); });
  store.button->onClick.push_back([index] { index->PushSocialBtn(); });
  levelBack.button->onClick.push_back([levels] { levels->CloseLevelList(); });
  stageBack.button->onClick.push_back([levels] { levels->CloseStageSelect(); });
  thanks.ok.button->onClick.push_back([index, d = thanks.go] { index->CloseDialog(d); });
  gift.ok.button->onClick.push_back([index, d = gift.go] { index->CloseDialog(d); });
  hint.ok.button->onClick.push_back([index, d = hint.go] { index->CloseDialog3(d); });
  movieNote.ok.button->onClick.push_back([index, d = movieNote.go] { index->CloseDialog(d); });
  quit.ok.button->onClick.push_back([index] { index->PushQuit(); });
  quit.cancel.button->onClick.push_back([index, d = quit.go] { index->CloseDialog(d); });
  lock.ok.button->onClick.push_back([stages] { stages->CloseLockDialog(); });

  // The back key closes the dialog opened last.
  auto backCloses = [](GameObject* dialog, std::function<void()> close) {
    engine::BackKeyTaker::Add(dialog, engine::BackKeyLayer::Dialog, std::move(close));
  };
  for (GameObject* d : {thanks.go, gift.go, movieNote.go, quit.go}) backCloses(d, [index, d] { index->CloseDialog(d); });
  backCloses(hint.go, [index, d = hint.go] { index->CloseDialog3(d); });
  backCloses(lock.go, [stages] {
    presentation::SoundController::PlaySE(presentation::SEtype::Select);
    stages->CloseLockDialog();
  });
  debugButtons[0]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push99Btn(); });
  debugButtons[1]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push33Btn(); });
  debugButtons[2]->GetComponent<engine::Button>()->onClick.push_back([stages] { stages->Push00Btn(); });
  engine::KeyboardFocus::Create(world);
}

const bool registered = (engine::World::RegisterScene("Index", &BuildIndexScene), true);

}  // namespace
