// The "Game" scene: the puzzle screen. Header with the stage badge, the progress marks and
// the hint badge, the title line and the note box; the board in the middle with the tray of
// spare matches under it and the undo button beside the tray; pause, rule, retry and hint
// buttons at the bottom; the tutorial hand;
// the opening and goal banners; the shade layers and every dialog of the screen.
#include <string>
#include <vector>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "board/tray_grab.h"
#include "board/match_templates.h"
#include "engine/back_key.h"
#include "engine/focus.h"
#include "engine/keyboard_focus.h"
#include "engine/physics.h"
#include "engine/press_catcher.h"
#include "framework/admob_object.h"
#include "game/game_controller.h"
#include "game/hint_controller.h"
#include "game/solution_controller.h"
#include "game/screen_texts.h"
#include "presentation/palette.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"
#include "progress/localization_manager.h"
#include "scenes/game_scene_dialogs.h"
#include "scenes/game_scene_widgets.h"


namespace game_scene {
namespace {

constexpr float kBoardY = 0.3f;
// The tray row: the tray from the left edge of the pause button to just short of the undo
// button, which stands over the hint button, as wide as it and as tall as the tray (120
// logical pixels).
constexpr float kTrayY = -3.2f;
constexpr float kTrayHeight = 1.25f;
constexpr float kTrayLeft = -2.665f;
constexpr float kTrayRight = 1.315f;
constexpr float kTrayX = (kTrayLeft + kTrayRight) / 2;
constexpr float kTraySpacing = 0.62f;
constexpr float kUndoX = 2.04f;
constexpr float kUndoWidth = 1.25f;
constexpr float kHeaderY = 4.5f;
// Bottom buttons: 0.75 units tall, 72 logical pixels.
constexpr float kBottomY = -4.45f;

struct Marks {
  std::array<GameObject*, 3> star_on{}, star_off{}, check_on{}, check_off{}, check2_on{}, check2_off{};
};

namespace palette = presentation::palette;

// Three marks: a star, a tick at its corner and a bar under it. Lit they are filled; unlit they
// are a hollow star, a ring and a dotted line, so the two differ by shape, not by colour alone.
Marks AddMarks(World& world, Transform* parent, float x0, float y) {
  Marks marks;
  for (int i = 0; i < 3; ++i) {
    const float x = x0 + 0.5f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    marks.star_off[i] = AddHollow(world, "StarOff" + n, parent, {x, y + 0.04f, 0}, "star", 0.44f, 0.5f, kHeaderBar);
    marks.star_on[i] =
        AddImage(world, "StarOn" + n, parent, {x, y + 0.04f, 0}, "star", 0.44f, 0.44f, palette::kMarkLit)->gameObject();
    marks.check_off[i] = AddHollow(world, "CheckOff" + n, parent, {x + 0.17f, y - 0.13f, 0}, "circle", 0.17f, 0.55f,
                                  kHeaderBar);
    marks.check_on[i] = AddImage(world, "CheckOn" + n, parent, {x + 0.17f, y - 0.13f, 0}, "check", 0.22f, 0.22f,
                                 palette::kMarkTick)
                            ->gameObject();
    marks.check2_off[i] = Make(world, "BarOff" + n, parent, {x, y - 0.3f, 0});
    for (int d = -1; d <= 1; ++d)
      AddImage(world, "BarOff" + n + "Dot" + std::to_string(d + 1), &marks.check2_off[i]->transform,
               {0.14f * static_cast<float>(d), 0, 0}, "circle", 0.07f, 0.07f, palette::kMarkUnlit);
    marks.check2_on[i] =
        AddImage(world, "BarOn" + n, parent, {x, y - 0.3f, 0}, "rounded", 0.36f, 0.05f, palette::kMarkLit)->gameObject();
  }
  return marks;
}

// The plate under the title line while it says why a press was refused: the refusal colour and
// a "!" badge at its left end. Hidden until a refusal.
GameObject* AddRefusalPlate(World& world, Transform* parent, float y) {
  engine::Image* plate = AddImage(world, "RefusalPlate", parent, {0, y, 0}, "rounded", 5.3f, 0.62f, palette::kRefusal);
  Transform* t = &plate->gameObject()->transform;
  AddImage(world, "RefusalBadge", t, {-2.35f, 0, 0}, "circle", 0.42f, 0.42f, kWhite);
  AddText(world, "RefusalBadgeMark", t, {-2.35f, 0.01f, 0}, 0.32f, palette::kRefusal, "!", 0.42f)->bold = true;
  plate->gameObject()->SetActive(false);
  return plate->gameObject();
}

struct Header {
  engine::Text* levelNo;
  engine::Text* stageNo;
  engine::Text* caption;
  engine::Text* title;
  engine::Image* hintImage;
  engine::Text* hintNum;
  GameObject* noteBox;
  engine::Text* note;
  GameObject* refusalPlate;
  engine::Text* problem;
  Marks marks;
};

Header BuildHeader(World& world, Transform* h) {
  Header out{};
  AddImage(world, "HeaderBar", h, {0, kHeaderY, 0}, "rounded", 5.45f, 0.85f, kHeaderBar);
  // The stage badge holds "6 - 50": the level right-aligned before the dash, the stage after it.
  AddImage(world, "StageBadge", h, {-2.0f, kHeaderY, 0}, "rounded", 1.36f, 0.6f, kBadge);
  out.levelNo = AddText(world, "levelNo", h, {-2.36f, kHeaderY, 0}, 0.34f, kWhite, "", 0.5f);
  out.levelNo->align = engine::TextAlign::Right;
  out.levelNo->bold = true;
  AddText(world, "StageDash", h, {-2.0f, kHeaderY + 0.02f, 0}, 0.34f, kWhite, "-", 0.22f)->bold = true;
  out.stageNo = AddText(world, "stageNo", h, {-1.64f, kHeaderY, 0}, 0.34f, kWhite, "", 0.5f);
  out.stageNo->align = engine::TextAlign::Left;
  out.stageNo->bold = true;
  out.caption = AddText(world, "game_progress", h, {-0.86f, kHeaderY, 0}, 0.17f, kDim, "", 0.9f);
  out.marks = AddMarks(world, h, -0.14f, kHeaderY);
  // The hint badge: a hand and the count; its width follows the count.
  AddImage(world, "HintBadgeIcon", h, {1.5f, kHeaderY, 0}, "hand", 0.38f, 0.38f, kBadge);
  out.hintImage = AddImage(world, "hintImage", h, {2.17f, kHeaderY, 0}, "rounded", 0.42f, 0.5f, kInk);
  out.hintNum = AddText(world, "hintNum", &out.hintImage->gameObject()->transform, {0, 0, 0}, 0.3f, kWhite, "", 1.0f);
  out.hintNum->bold = true;
  out.refusalPlate = AddRefusalPlate(world, h, 3.65f);
  out.title = AddText(world, "stageTitle", h, {0, 3.65f, 0}, 0.3f, kWhite, "", 5.3f, 2);

  engine::Image* box = AddImage(world, "gamerule_notebox", h, {0, 2.92f, 0}, "rounded", 5.3f, 0.56f, kHeaderBar);
  out.noteBox = box->gameObject();
  out.note = AddText(world, "gamerule_note", &out.noteBox->transform, {0, 0, 0}, 0.2f, kNote, "", 5.1f, 2);
  out.noteBox->SetActive(false);
  // What keeps the figure from its goal, warm like the matches that blink with it and bright on
  // the table; empty until the count is used on a wrong figure.
  out.problem = AddText(world, "figureProblem", h, {0, 2.92f, 0}, 0.24f, palette::kOkabeOrange, "", 5.3f, 2);
  return out;
}

// The undo button: the hooked arrow, its caption under it and, on screens with Latin letters,
// its key under that. Its marks are dimmed while there is nothing to take back.
engine::Button* AddUndoButton(World& world, Transform* parent, bool keyLabel, std::vector<engine::Graphic*>& marks) {
  engine::Image* face =
      AddImage(world, "UndoButton", parent, {kUndoX, kTrayY, 0}, "rounded", kUndoWidth, kTrayHeight, kButton, true);
  Transform* t = &face->gameObject()->transform;
  const float iconY = keyLabel ? 0.22f : 0.16f;
  // The caption comes first: it is the text a list of the buttons shows for this one.
  engine::Text* caption = AddText(world, "UndoButtonText", t, {0, keyLabel ? -0.16f : -0.3f, 0}, 0.24f, kInk,
                                  game::Localized("game_undo"), kUndoWidth - 0.1f);
  caption->bold = true;
  marks.push_back(caption);
  marks.push_back(AddImage(world, "UndoButtonIcon", t, {0, iconY, 0}, "undo", 0.5f, 0.5f, kInk));
  if (keyLabel) marks.push_back(AddText(world, "UndoButtonKey", t, {0, -0.43f, 0}, 0.18f, kSoftInk, "Ctrl+Z", 1.0f));
  // The arrow keys reach it along the tray's row, not from the buttons under it.
  face->gameObject()->AddComponent<engine::FocusGroup>("tray");
  return face->gameObject()->AddComponent<engine::Button>();
}

// One frame of the tutorial hand: the hand at the point it shows, its caption on a slim plate
// that fits between the tray and the buttons.
GameObject* BuildTutorFrame(World& world, Transform* canvas, const std::string& name, engine::Text*& caption) {
  GameObject* frame = Make(world, name, canvas, {0, 0, 0});
  AddImage(world, name + "Ring", &frame->transform, {0, 0, 0}, "circle", 0.55f, 0.55f, {1, 0.85f, 0.4f, 0.45f});
  AddImage(world, name + "Hand", &frame->transform, {0.22f, -0.38f, 0}, "hand", 0.62f, 0.62f, kWhite);
  engine::Image* plate =
      AddImage(world, name + "Plate", canvas, {0, 2.3f, 0}, "rounded", 5.0f, 0.3f, {0.08f, 0.14f, 0.16f, 0.85f});
  plate->gameObject()->transform.SetParent(&frame->transform, true);
  caption = AddText(world, name + "Text", &plate->gameObject()->transform, {0, 0, 0}, 0.26f, kGold, "", 4.8f);
  frame->SetActive(false);
  return frame;
}

struct BottomRow {
  engine::Button* pause = nullptr;
  engine::Button* rule = nullptr;
  engine::Button* retry = nullptr;
  engine::Button* hint = nullptr;
  engine::Button* undo = nullptr;
  std::vector<engine::Graphic*> undoMarks;
};

// Pause, rule, retry and hint at the bottom, the undo button over the hint button. The corner
// labels name the desktop keys that press the buttons, in both languages.
BottomRow BuildBottomRow(World& world, Transform* h) {
  BottomRow row;
  row.pause = AddIconButton(world, "PauseButton", h, {-2.04f, kBottomY, 0}, 1.25f, 0.75f, "pause", 0, "Esc");
  row.rule = AddIconButton(world, "RuleButton", h, {-0.68f, kBottomY, 0}, 1.25f, 0.75f, "question", 0, "");
  row.retry = AddIconButton(world, "RetryButton", h, {0.68f, kBottomY, 0}, 1.25f, 0.75f, "retry", 0, "R");
  row.hint = AddIconButton(world, "HintButton", h, {2.04f, kBottomY, 0}, 1.25f, 0.75f, "hand", 0, "H");
  row.undo = AddUndoButton(world, h, true, row.undoMarks);
  return row;
}

struct Tray {
  std::vector<GameObject*> spares, places;
};

// The tray: the places for spare matches under the board, and the spares on them.
Tray BuildTray(World& world) {
  Tray tray;
  AddSprite(world, "TrayBed", nullptr, {kTrayX, kTrayY, 0}, "rounded", kTrayRight - kTrayLeft, kTrayHeight, kTrayBed,
            -5);
  for (int k = 0; k < board::kTraySlotCount; ++k) {
    const float x = kTrayX + kTraySpacing * (static_cast<float>(k) - (board::kTraySlotCount - 1) / 2.0f);
    const float scale = board::DragController::baseRate;
    tray.places.push_back(AddSprite(world, "TrayPlace" + std::to_string(k), nullptr, {x, kTrayY, 0}, "match_outline",
                                    board::kMatchThickness * scale, board::kMatchLength * scale, kTrayPlace)
                              ->gameObject());
    tray.spares.push_back(AddSprite(world, "TraySpare" + std::to_string(k), nullptr, {x, kTrayY, 0}, "match",
                                    board::kMatchThickness * scale, board::kMatchLength * scale, kSpare)
                              ->gameObject());
  }
  return tray;
}

struct Banners {
  GameObject* start = nullptr;
  engine::Text* startText = nullptr;
  GameObject* goal = nullptr;
  engine::Text* goalText = nullptr;
  GameObject* tutor1 = nullptr;
  GameObject* tutor2 = nullptr;
  engine::Text* tutorText1 = nullptr;
  engine::Text* tutorText2 = nullptr;
};

// The opening and goal banners, parked off screen; the tutorial hand above them.
Banners BuildBanners(World& world) {
  Banners out;
  GameObject* banners = world.CreateObject("BannerCanvas");
  banners->AddComponent<engine::Canvas>(8);
  engine::Image* startBanner = AddImage(world, "StartBanner", &banners->transform, {-10, kBoardY, 0}, "rounded", 4.4f,
                                        1.3f, kBadge);
  out.start = startBanner->gameObject();
  out.startText = AddText(world, "StartBannerText", &out.start->transform, {0, 0, 0}, 0.7f, kWhite, "", 4.2f);
  out.startText->bold = true;
  engine::Image* goalBanner = AddImage(world, "GoalBanner", &banners->transform, {-10, kBoardY, 0}, "rounded", 4.8f,
                                       1.3f, kGold);
  out.goal = goalBanner->gameObject();
  Transform* goal = &out.goal->transform;
  AddImage(world, "GoalStarLeft", goal, {-1.85f, 0, 0}, "star", 0.7f, 0.7f, kWhite);
  AddImage(world, "GoalStarRight", goal, {1.85f, 0, 0}, "star", 0.7f, 0.7f, kWhite);
  out.goalText = AddText(world, "GoalBannerText", goal, {0, 0, 0}, 0.55f, kInk, "", 3.0f);
  out.goalText->bold = true;
  GameObject* tutorCanvas = world.CreateObject("TutorialCanvas");
  tutorCanvas->AddComponent<engine::Canvas>(9);
  out.tutor1 = BuildTutorFrame(world, &tutorCanvas->transform, "imgTutor1", out.tutorText1);
  out.tutor2 = BuildTutorFrame(world, &tutorCanvas->transform, "imgTutor2", out.tutorText2);
  return out;
}

struct Shades {
  DialogCanvases canvases;
  engine::Image* shadow = nullptr;
  engine::Image* shadow2 = nullptr;
  engine::Image* shadow0 = nullptr;
  engine::Image* shadow3 = nullptr;
  presentation::DialogStack* stack = nullptr;
};

// The dialog canvases, each with its shade first so it dims everything under it, and the dialog
// stack every dialog of the screen opens and closes through.
Shades BuildShades(World& world) {
  Shades s;
  auto canvas = [&](const std::string& name, int order) {
    GameObject* go = world.CreateObject(name);
    go->AddComponent<engine::Canvas>(order);
    return &go->transform;
  };
  s.canvases = {canvas("DialogCanvas", 10), canvas("OverClearCanvas", 12), canvas("HintRewardCanvas", 14),
                canvas("VideoHintCanvas", 16)};
  s.shadow = AddImage(world, "shadow", s.canvases.base, {0, 0, 0}, "rect", 12, 12, kShade);
  s.shadow2 = AddImage(world, "shadow2", s.canvases.over, {0, 0, 0}, "rect", 12, 12, kShade);
  s.shadow0 = AddImage(world, "shadow0", s.canvases.hint0, {0, 0, 0}, "rect", 12, 12, kShade);
  s.shadow3 = AddImage(world, "shadow3", s.canvases.hint, {0, 0, 0}, "rect", 12, 12, kShade);
  s.stack = world.CreateObject("DialogStack")->AddComponent<presentation::DialogStack>();
  for (engine::Image* shade : {s.shadow, s.shadow2, s.shadow0, s.shadow3})
    s.stack->AddShade(shade, presentation::ShadeRelease::AtClose);
  return s;
}

// The screen's component, handed its parts and the play session.
game::GameController* AddScreen(World& world, GameObject* screen, const Header& header, const BottomRow& row,
                                const Banners& banners, const Shades& shades) {
  return screen->AddComponentWith<game::GameController>([&](game::GameController& c) {
    c.levelNo = header.levelNo;
    c.stageNo = header.stageNo;
    c.stageTitle = header.title;
    c.game_progress = header.caption;
    c.hintImage = header.hintImage;
    c.hintNum = header.hintNum;
    c.gamerule_notebox = header.noteBox;
    c.gamerule_note = header.note;
    c.refusalPlate = header.refusalPlate;
    c.figureProblem = header.problem;
    c.imgTutor1 = banners.tutor1;
    c.imgTutor2 = banners.tutor2;
    c.tutorText1 = banners.tutorText1;
    c.tutorText2 = banners.tutorText2;
    c.startAnimeObj = banners.start;
    c.startAnimeText = banners.startText;
    c.endAnimeObj = banners.goal;
    c.endAnimeText = banners.goalText;
    c.undoButton = row.undo;
    c.undoMarks = row.undoMarks;
    c.dialogs = shades.stack;
    c.session = &game::PlaySession::Of(world);
  });
}

// The line that names each solution while the board shows them, over the tray.
void AddSolutionCaption(World& world, const Shades& shades, game::SolutionController& solutions) {
  const float trayWidth = kTrayRight - kTrayLeft;
  engine::Image* plate = AddImage(world, "SolutionCaption", shades.canvases.base, {kTrayX, kTrayY, 0}, "rounded",
                                  trayWidth - 0.1f, 0.6f, kBadge);
  solutions.solutionCaptionObj = plate->gameObject();
  solutions.solutionCaption = AddText(world, "solutionCaption", &plate->gameObject()->transform, {0, 0, 0}, 0.32f,
                                      kWhite, "", trayWidth - 0.3f);
  plate->gameObject()->SetActive(false);
}

// The board in the middle, told where the screen's buttons, tray, shades and marks are.
board::DragController* AddBoard(World& world, game::GameController* controller, const Header& header,
                                const BottomRow& row, const Tray& tray, const Shades& shades) {
  GameObject* boardObject = Make(world, "Board", nullptr, {0, kBoardY, 0});
  return boardObject->AddComponentWith<board::DragController>([&](board::DragController& d) {
    d.gameCont = controller;
    d.replayButton = row.retry;
    d.hintButton = row.hint;
    d.pauseButton = row.pause;
    d.undoButton = row.undo->gameObject();
    d.matchStock = tray.spares;
    // A spare can be dragged from the tray onto a slot.
    for (std::size_t k = 0; k < tray.spares.size(); ++k) {
      const float scale = board::DragController::baseRate;
      tray.spares[k]->AddComponent<engine::BoxCollider2D>(board::kMatchThickness * scale * 3, board::kMatchLength * scale);
      auto* grab = tray.spares[k]->AddComponent<board::TrayGrab>();
      grab->board = &d;
      grab->traySlot = static_cast<int>(k);
    }
    d.matchStockShadow = tray.places;
    d.shadow0 = shades.shadow0;
    d.shadow = shades.shadow;
    d.shadow2 = shades.shadow2;
    d.shadow3 = shades.shadow3;
    d.star_on = header.marks.star_on;
    d.star_off = header.marks.star_off;
    d.check_on = header.marks.check_on;
    d.check_off = header.marks.check_off;
    d.check2_on = header.marks.check2_on;
    d.check2_off = header.marks.check2_off;
  });
}

// What each button of the screen does, the back key with no dialog open, and a press on the
// board's shade during the celebration.
void BindGameButtons(GameObject* screen, game::GameController* controller, const BottomRow& row,
                     const Shades& shades) {
  engine::BackKeyTaker::Add(screen, engine::BackKeyLayer::Screen, [controller] { controller->PushBackKey(); });
  row.pause->onClick.push_back([controller] { controller->PushPauseDialog(); });
  row.rule->onClick.push_back([controller] { controller->PushRuleDialog(); });
  row.retry->onClick.push_back([controller] { controller->PushRetry(); });
  row.hint->onClick.push_back([controller] { controller->PushHint(); });
  row.undo->onClick.push_back([controller] { controller->PushUndo(); });
  // A press on the board's shade while the clear is celebrated skips to the clear dialog; while
  // the other solutions are shown it goes to the next.
  shades.shadow->gameObject()->AddComponent<engine::PressCatcher>()->onPress = [controller] {
    controller->SkipClear();
    if (controller->solutions) controller->solutions->NextSolution();
  };
}

void BuildGameScene(World& world) {
  board::RegisterMatchTemplates();
  world.CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
  presentation::CreateSoundObject(world);
  // A run can start here (--stage) without passing the home screen, which is
  // where the stored sound switch is otherwise applied.
  presentation::SoundController::IsOn();
  framework::AddAdmobObject(world);

  AddSprite(world, "Table", nullptr, {0, 0, 0}, "rect", 12, 12, kTable, -10);

  GameObject* headerCanvas = world.CreateObject("HeaderCanvas");
  headerCanvas->AddComponent<engine::Canvas>(0);
  Transform* h = &headerCanvas->transform;
  const Header header = BuildHeader(world, h);
  const BottomRow row = BuildBottomRow(world, h);
  const Tray tray = BuildTray(world);
  const Banners banners = BuildBanners(world);
  const Shades shades = BuildShades(world);

  // The screen, its hint panel and its board.
  GameObject* screen = world.CreateObject("GameController");
  game::GameController* controller = AddScreen(world, screen, header, row, banners, shades);
  auto* hints = world.CreateObject("HintController")->AddComponentWith<game::HintController>(
      [&](game::HintController& hc) {
        hc.hintButton = row.hint;
        hc.dialogs = shades.stack;
      });
  controller->hintCont = hints;
  controller->solutions = screen->AddComponent<game::SolutionController>();
  BuildDialogs(world, shades.canvases, *controller, *hints);
  AddSolutionCaption(world, shades, *controller->solutions);
  board::DragController* board = AddBoard(world, controller, header, row, tray, shades);
  controller->dragCont = board;
  controller->solutions->dragCont = board;
  BindGameButtons(screen, controller, row, shades);
  engine::KeyboardFocus::Create(world);
}

const bool registered = (engine::World::RegisterScene("Game", &BuildGameScene), true);

}  // namespace
}  // namespace game_scene
