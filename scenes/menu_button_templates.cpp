/*
 * Builds the level button and the three looks of the stage button, and registers the builders
 * under the paths in the header. A builder makes a button without a parent and returns only its
 * root object, so the texts and marks inside are reached through that object and their names
 * matter. Number texts start empty and the hint marks start hidden, for the user of the template
 * to fill in or switch on.
 */
#include "scenes/menu_button_templates.h"

#include "engine/resources.h"
#include "menus/menu_texts.h"
#include "progress/stage_numbers.h"
#include "scenes/index_scene_widgets.h"

namespace index_scene {
namespace {

using menus::Localized;
namespace palette = presentation::palette;

constexpr float kLevelButtonW = 4.8f, kLevelButtonH = 1.1f;
constexpr float kStageButton = 0.9f;

// The right half holds three groups, "locked", "progress" and "complete", in overlapping places.
// Each hangs from one object, so a single switch shows or hides it. All three are active when the
// button is made, and the choice between them is left to the caller.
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
  // The count is right-aligned and the total left-aligned, so they meet at the slash, which stays
  // in place when the count grows from one digit to two.
  count->align = engine::TextAlign::Right;
  engine::Text* outOf = AddText(world, "OutOf", &progress->transform, {1.1f, -0.04f, 0}, 0.3f, kSlate, "/ " + std::to_string(progress::kStagesPerLevel), 1.0f);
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
  // The shape, the text's place and the padlock all depend on this one flag; the face colour needs
  // the full look.
  const bool locked = look == StageLook::Locked;
  const Color face = look == StageLook::Cleared ? palette::kStageCleared
                     : locked                   ? palette::kStageLocked
                                                : palette::kStageOpen;
  MenuButton b = AddButton(world, "StageButton", nullptr, {0, 0, 0}, kStageButton, kStageButton,
                           locked ? "circle" : "rounded", face, "", 0, kInk);
  Transform* t = &b.go->transform;
  // A locked token sets its number higher and smaller to make room for the padlock beneath it.
  AddText(world, "StageText", t, {0, locked ? 0.14f : 0.04f, 0}, locked ? 0.28f : 0.36f,
          locked ? palette::kStageLockedInk : kInk, "", kStageButton, true);
  // The star has the colour of the tile, so it seems cut out of the dark disc. The disc reaches
  // 0.3 + 0.19 = 0.49 from the centre, slightly over the tile's edge at 0.45.
  if (look == StageLook::Cleared) {
    AddImage(world, "ClearedBadge", t, {0.3f, 0.3f, 0}, "circle", 0.38f, 0.38f, kInk);
    AddImage(world, "ClearedStar", t, {0.3f, 0.31f, 0}, "star", 0.3f, 0.3f, palette::kStageCleared);
  }
  if (locked) AddPadlock(world, t, {0, -0.2f, 0}, 0.3f, palette::kStageLockedInk, palette::kStageLocked);
  // The hand badge ("Image") and the tag ("HintText"), each switched on with its children.
  engine::Image* hand = AddImage(world, "Image", t, {-0.3f, 0.3f, 0}, "circle", 0.38f, 0.38f, palette::kHintStage);
  // A child of the disc, so that switching "Image" switches the hand as well.
  AddImage(world, "HintHand", &hand->gameObject()->transform, {0, 0, 0}, "hand", 0.26f, 0.26f, kWhite);
  hand->gameObject()->SetActive(false);
  engine::Image* tag =
      AddImage(world, "HintText", t, {0, -0.4f, 0}, "rounded", kStageButton * 0.92f, 0.22f, palette::kHintStage);
  // A child of the tag for the same reason. Its width, 0.81, stays inside the tag's 0.828.
  AddText(world, "HintTag", &tag->gameObject()->transform, {0, 0, 0}, 0.16f, kWhite, Localized("menu_hint_mark"),
          kStageButton * 0.9f, true);
  tag->gameObject()->SetActive(false);
  AddFeedback(b, false, true);
  return b.go;
}

}  // namespace

void RegisterMenuButtonTemplates() {
  // The level button stands for the whole set: the four are registered together, so finding it
  // means there is nothing left to do.
  if (engine::Resources::HasTemplate(kLevelButton)) return;
  engine::Resources::RegisterTemplate(kLevelButton, &MakeLevelButton);
  // A template function takes only the world, so each lambda fixes the look for its path.
  engine::Resources::RegisterTemplate(kStageButtonA, [](World& w) { return MakeStageButton(w, StageLook::Cleared); });
  engine::Resources::RegisterTemplate(kStageButtonB, [](World& w) { return MakeStageButton(w, StageLook::Open); });
  engine::Resources::RegisterTemplate(kStageButtonC, [](World& w) { return MakeStageButton(w, StageLook::Locked); });
}

}  // namespace index_scene
