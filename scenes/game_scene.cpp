// The "Game" scene: the puzzle screen. Header with the level and stage, the progress marks,
// the move counter and the title line; the board in the middle with the tray of spare matches
// under it; retry and hint buttons at the bottom; the four shade layers; the opening and goal
// banners; and the clear panel.
#include <string>

#include "board/core/stage.h"
#include "board/drag_controller.h"
#include "board/match_templates.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/game_controller.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"
#include "progress/localization_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

constexpr Color kTable{0.13f, 0.22f, 0.25f, 1};
constexpr Color kHeaderBar{0.08f, 0.14f, 0.16f, 1};
constexpr Color kTrayBed{0.09f, 0.16f, 0.18f, 1};
constexpr Color kBadge{0.93f, 0.55f, 0.20f, 1};
constexpr Color kGold{1.00f, 0.80f, 0.25f, 1};
constexpr Color kDim{0.45f, 0.52f, 0.54f, 0.55f};
constexpr Color kGreen{0.36f, 0.82f, 0.45f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.16f, 0.20f, 0.22f, 1};
constexpr Color kButton{0.95f, 0.93f, 0.86f, 1};
constexpr Color kPanelButton{0.86f, 0.83f, 0.75f, 1};
constexpr Color kShade{0, 0, 0, 0};
constexpr Color kSpare{0.93f, 0.78f, 0.52f, 1};
constexpr Color kTrayPlace{0.80f, 0.84f, 0.80f, 0.45f};

constexpr float kBoardY = 0.3f;
constexpr float kTrayY = -3.2f;
constexpr float kTraySpacing = 0.7f;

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
                      const std::string& content = "", float width = 5.2f) {
  auto* text = Make(world, name, parent, at)->AddComponent<engine::Text>(content, size);
  text->color = color;
  text->width = width;
  text->height = size * 1.3f;
  return text;
}

engine::SpriteRenderer* AddSprite(World& world, const std::string& name, Transform* parent, Vec3 at,
                                  const std::string& sprite, float w, float h, Color color, int order = 0) {
  auto* picture = Make(world, name, parent, at)->AddComponent<engine::SpriteRenderer>(sprite, w, h);
  picture->color = color;
  picture->sortingOrder = order;
  return picture;
}

// A circular arrow: a ring with a gap at its top right and an arrow head at the gap.
void AddRetryGlyph(World& world, const std::string& name, Transform* parent, float size, Color background) {
  AddImage(world, name + "Ring", parent, {0, 0, 0}, "circle", size, size, kInk);
  AddImage(world, name + "Hole", parent, {0, 0, 0}, "circle", size * 0.62f, size * 0.62f, background);
  engine::Image* gap = AddImage(world, name + "Gap", parent, {size * 0.2f, size * 0.3f, 0}, "rect", size * 0.34f,
                                size * 0.42f, background);
  gap->gameObject()->transform.localRotation = -20;
  engine::Image* head = AddImage(world, name + "Head", parent, {size * 0.36f, size * 0.3f, 0}, "arrow", size * 0.42f,
                                 size * 0.42f, kInk);
  head->gameObject()->transform.localRotation = -150;
}

// A rounded button with an icon ("retry" draws a circular arrow) and, in its corner, the
// key that presses it too.
engine::Button* AddButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                          const std::string& icon, float iconRotation, const std::string& key,
                          Color faceColor = kButton, Color iconColor = kInk) {
  engine::Image* face = AddImage(world, name, parent, at, "rounded", w, h, faceColor, true);
  Transform* t = &face->gameObject()->transform;
  if (icon == "retry") {
    AddRetryGlyph(world, name + "Icon", t, h * 0.55f, faceColor);
  } else {
    engine::Image* glyph = AddImage(world, name + "Icon", t, {0, 0, 0}, icon, h * 0.6f, h * 0.6f, iconColor);
    glyph->gameObject()->transform.localRotation = iconRotation;
  }
  if (!key.empty()) AddText(world, name + "Key", t, {w / 2 - 0.2f, -h / 2 + 0.17f, 0}, 0.2f, kDim, key, 0.4f);
  return face->gameObject()->AddComponent<engine::Button>();
}

struct Marks {
  std::array<GameObject*, 3> star_on{}, star_off{}, check_on{}, check_off{}, check2_on{}, check2_off{};
};

// Three marks: a star, a check at its corner and a bar under it, each lit or dim.
Marks AddMarks(World& world, Transform* parent, float x0, float y) {
  Marks marks;
  for (int i = 0; i < 3; ++i) {
    const float x = x0 + 0.55f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    marks.star_off[i] = AddImage(world, "StarOff" + n, parent, {x, y + 0.04f, 0}, "star", 0.44f, 0.44f, kDim)->gameObject();
    marks.star_on[i] = AddImage(world, "StarOn" + n, parent, {x, y + 0.04f, 0}, "star", 0.44f, 0.44f, kGold)->gameObject();
    marks.check_off[i] =
        AddImage(world, "CheckOff" + n, parent, {x + 0.17f, y - 0.13f, 0}, "circle", 0.17f, 0.17f, kDim)->gameObject();
    marks.check_on[i] =
        AddImage(world, "CheckOn" + n, parent, {x + 0.17f, y - 0.13f, 0}, "check", 0.22f, 0.22f, kGreen)->gameObject();
    marks.check2_off[i] =
        AddImage(world, "BarOff" + n, parent, {x, y - 0.3f, 0}, "rounded", 0.36f, 0.05f, kDim)->gameObject();
    marks.check2_on[i] =
        AddImage(world, "BarOn" + n, parent, {x, y - 0.3f, 0}, "rounded", 0.36f, 0.05f, kGold)->gameObject();
  }
  return marks;
}

void BuildGameScene(World& world) {
  board::RegisterMatchTemplates();
  world.CreateObject("LocalizationManager")->AddComponent<progress::LocalizationManager>();
  presentation::CreateSoundObject(world);
  // A run can start here (--stage) without passing the home screen, which is
  // where the stored sound switch is otherwise applied.
  presentation::SoundController::IsOn();

  AddSprite(world, "Table", nullptr, {0, 0, 0}, "rect", 12, 12, kTable, -10);

  // Header.
  GameObject* header = world.CreateObject("HeaderCanvas");
  header->AddComponent<engine::Canvas>(0);
  Transform* h = &header->transform;
  AddImage(world, "HeaderBar", h, {0, 4.5f, 0}, "rounded", 5.45f, 0.85f, kHeaderBar);
  AddImage(world, "StageBadge", h, {-2.08f, 4.5f, 0}, "rounded", 1.15f, 0.6f, kBadge);
  engine::Text* levelNo = AddText(world, "levelNo", h, {-2.47f, 4.5f, 0}, 0.36f, kWhite, "", 0.5f);
  levelNo->align = engine::TextAlign::Right;
  AddText(world, "StageDash", h, {-2.09f, 4.52f, 0}, 0.36f, kWhite, "-", 0.3f);
  engine::Text* stageNo = AddText(world, "stageNo", h, {-1.71f, 4.5f, 0}, 0.36f, kWhite, "", 0.5f);
  stageNo->align = engine::TextAlign::Left;
  engine::Text* progressCaption = AddText(world, "game_progress", h, {-0.95f, 4.5f, 0}, 0.22f, kDim, "", 1.0f);
  const Marks marks = AddMarks(world, h, -0.25f, 4.5f);
  AddImage(world, "MoveBadge", h, {2.08f, 4.5f, 0}, "rounded", 1.15f, 0.6f, kInk);
  AddImage(world, "MoveIcon", h, {1.78f, 4.5f, 0}, "match", 0.07f, 0.42f, kSpare);
  engine::Text* moveCounter = AddText(world, "moveCount", h, {2.18f, 4.5f, 0}, 0.34f, kWhite, "0", 0.7f);
  engine::Text* stageTitle = AddText(world, "stageTitle", h, {0, 3.72f, 0}, 0.3f, kWhite, "", 5.4f);
  engine::Button* retry = AddButton(world, "RetryButton", h, {-1.25f, -4.45f, 0}, 2.0f, 0.75f, "retry", 0, "R");
  engine::Button* hint = AddButton(world, "HintButton", h, {1.25f, -4.45f, 0}, 2.0f, 0.75f, "hand", 0, "H");

  // Tray: the places for spare matches under the board.
  AddSprite(world, "TrayBed", nullptr, {0, kTrayY, 0}, "rounded", 4.6f, 1.25f, kTrayBed, -5);
  std::vector<GameObject*> stock, stockShadow;
  for (int k = 0; k < board::kTraySlotCount; ++k) {
    const float x = kTraySpacing * (static_cast<float>(k) - (board::kTraySlotCount - 1) / 2.0f);
    const float scale = board::DragController::baseRate;
    stockShadow.push_back(AddSprite(world, "TrayPlace" + std::to_string(k), nullptr, {x, kTrayY, 0}, "match_outline",
                                    board::kMatchThickness * scale, board::kMatchLength * scale, kTrayPlace)
                              ->gameObject());
    stock.push_back(AddSprite(world, "TraySpare" + std::to_string(k), nullptr, {x, kTrayY, 0}, "match",
                              board::kMatchThickness * scale, board::kMatchLength * scale, kSpare)
                        ->gameObject());
  }

  // Shade layers over the header and board, under the banners and dialogs.
  GameObject* shades = world.CreateObject("ShadeCanvas");
  shades->AddComponent<engine::Canvas>(10);
  std::array<engine::Image*, 4> shade{};
  const char* shadeNames[4] = {"shadow0", "shadow", "shadow2", "shadow3"};
  for (int i = 0; i < 4; ++i) shade[i] = AddImage(world, shadeNames[i], &shades->transform, {0, 0, 0}, "rect", 12, 12, kShade);

  // Opening and goal banners, parked off screen.
  GameObject* banners = world.CreateObject("BannerCanvas");
  banners->AddComponent<engine::Canvas>(20);
  engine::Image* startBanner = AddImage(world, "StartBanner", &banners->transform, {-10, kBoardY, 0}, "rounded", 4.4f,
                                        1.3f, kBadge);
  engine::Text* startText =
      AddText(world, "StartBannerText", &startBanner->gameObject()->transform, {0, 0, 0}, 0.7f, kWhite, "", 4.2f);
  engine::Image* goalBanner = AddImage(world, "GoalBanner", &banners->transform, {-10, kBoardY, 0}, "rounded", 4.8f,
                                       1.3f, kGold);
  Transform* goal = &goalBanner->gameObject()->transform;
  AddImage(world, "GoalStarLeft", goal, {-1.85f, 0, 0}, "star", 0.7f, 0.7f, kWhite);
  AddImage(world, "GoalStarRight", goal, {1.85f, 0, 0}, "star", 0.7f, 0.7f, kWhite);
  engine::Text* goalText = AddText(world, "GoalBannerText", goal, {0, 0, 0}, 0.55f, kInk, "", 3.0f);

  // The clear panel.
  GameObject* dialogs = world.CreateObject("DialogCanvas");
  dialogs->AddComponent<engine::Canvas>(30);
  engine::Image* panel = AddImage(world, "ClearDialog", &dialogs->transform, {0, 0, 0}, "rounded", 4.4f, 3.0f, kButton, true);
  Transform* p = &panel->gameObject()->transform;
  AddImage(world, "ClearStar", p, {0, 0.95f, 0}, "star", 0.8f, 0.8f, kGold);
  engine::Text* clearText = AddText(world, "clearText", p, {0, 0.2f, 0}, 0.48f, kInk, "", 4.0f);
  engine::Button* clearRetry = AddButton(world, "ClearRetryButton", p, {-1.0f, -0.85f, 0}, 1.6f, 0.7f, "retry", 0, "", kPanelButton);
  engine::Button* clearNext = AddButton(world, "ClearNextButton", p, {1.0f, -0.85f, 0}, 1.6f, 0.7f, "arrow", -90, "", kBadge, kWhite);
  panel->gameObject()->SetActive(false);

  // The screen and its board.
  GameObject* screen = world.CreateObject("GameController");
  auto* controller = screen->AddComponentWith<game::GameController>([&](game::GameController& c) {
    c.levelNo = levelNo;
    c.stageNo = stageNo;
    c.stageTitle = stageTitle;
    c.game_progress = progressCaption;
    c.moveCounter = moveCounter;
    c.startAnimeObj = startBanner->gameObject();
    c.startAnimeText = startText;
    c.endAnimeObj = goalBanner->gameObject();
    c.endAnimeText = goalText;
    c.clearDialogNoAd = panel->gameObject();
    c.clearText = clearText;
    c.clearNextButton = clearNext;
    c.clearRetryButton = clearRetry;
  });
  GameObject* boardObject = Make(world, "Board", nullptr, {0, kBoardY, 0});
  auto* board = boardObject->AddComponentWith<board::DragController>([&](board::DragController& d) {
    d.gameCont = controller;
    d.replayButton = retry;
    d.hintButton = hint;
    d.matchStock = stock;
    d.matchStockShadow = stockShadow;
    d.shadow0 = shade[0];
    d.shadow = shade[1];
    d.shadow2 = shade[2];
    d.shadow3 = shade[3];
    d.star_on = marks.star_on;
    d.star_off = marks.star_off;
    d.check_on = marks.check_on;
    d.check_off = marks.check_off;
    d.check2_on = marks.check2_on;
    d.check2_off = marks.check2_off;
  });
  controller->dragCont = board;

  retry->onClick.push_back([controller] { controller->PushRetry(); });
  hint->onClick.push_back([controller] { controller->PushHint(); });
  clearRetry->onClick.push_back([controller] { controller->PushClearRetry(); });
  clearNext->onClick.push_back([controller] { controller->PushNext(); });
}

const bool registered = (engine::World::RegisterScene("Game", &BuildGameScene), true);

}  // namespace
