/*
 * Builds the dialog for entering a puzzle code, hidden, and returns the texts and buttons for its
 * owner to fill and connect. No action is bound to the buttons here.
 */
#include "scenes/play_code_dialog.h"

#include "engine/focus.h"
#include "menus/menu_texts.h"

namespace index_scene {

PlayCodeDialog BuildPlayCodeDialog(World& world, Transform* parent) {
  using menus::Localized;
  PlayCodeDialog d;
  d.go = AddImage(world, "playCodeDialog", parent, {0, 0, 0}, "rounded", 5.1f, 4.4f, kCream, true)->gameObject();
  Transform* t = &d.go->transform;
  AddText(world, "Title", t, {0, 1.65f, 0}, 0.42f, kInk, Localized("play_code_title"), 4.7f, true);
  AddImage(world, "CodeField", t, {0, 0.75f, 0}, "rounded", 4.6f, 0.75f, kWhite);
  d.field = AddText(world, "CodeText", t, {0, 0.75f, 0}, 0.3f, kInk, "_", 4.4f, true);
  d.message = AddText(world, "CodeMessage", t, {0, -0.3f, 0}, 0.26f, kInk, "", 4.6f);
  // The buttons are 1.5 wide and 1.65 apart, which leaves gaps of 0.15; the outer edges, at 2.4,
  // stay inside the dialog's half width of 2.55.
  auto button = [&](const char* name, float x, engine::Color face, const std::string& caption, engine::Color ink) {
    MenuButton b = AddButton(world, name, t, {x, -1.55f, 0}, 1.5f, 0.8f, "rounded", face, caption, 0.28f, ink);
    AddFeedback(b);
    return b;
  };
  d.cancel = button("PlayCodeCancel", -1.65f, kDim, Localized("play_code_cancel"), kInk);
  d.paste = button("PlayCodePaste", 0, kDim, Localized("play_code_paste"), kInk);
  d.play = button("PlayCodePlay", 1.65f, kOrange, Localized("play_code_play"), kWhite);
  // Enter goes to Play unless the focus is moved.
  d.play.go->AddComponent<engine::DefaultFocus>();
  d.go->SetActive(false);
  return d;
}

}  // namespace index_scene
