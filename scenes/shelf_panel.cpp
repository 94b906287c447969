/*
 * Builds the "My puzzles" list, its rows and its two dialogs. BuildShelfPanel makes the scrolling
 * window and the bars around it, and returns the content object under which MakeShelfRow later
 * puts one row per call. The rows are spaced by the grid on the content, not by their own
 * positions. Panel and dialogs start hidden, and button actions are left to whoever receives the
 * returned pointers.
 */
#include "scenes/shelf_panel.h"

#include <string>

#include "engine/focus.h"
#include "menus/button_grid.h"
#include "menus/menu_texts.h"
#include "presentation/scroll_rect_ex.h"

namespace index_scene {
namespace {

using menus::Localized;

// Rows are 1.6 high, so this leaves 0.15 between them; change both together.
constexpr float kRowStep = 1.75f;
// These match the inner edges of the bars: 4.35 - 0.65 = 3.7 and -4.65 + 0.35 = -4.3.
constexpr float kTop = 3.7f, kBottom = -4.3f;  // the list's window, between header and notice

// A dialog panel with a title, a line and two buttons; hidden until it drops in.
GameObject* TwoButtonDialog(World& world, const std::string& name, Transform* parent, const std::string& title,
                            engine::Text*& line, MenuButton& yes, const std::string& yesCaption, MenuButton& no,
                            const std::string& noCaption, bool lineInAField = false) {
  // The line and the two buttons go back through the reference parameters, so the caller must pass
  // the fields that are to hold them.
  GameObject* go = AddImage(world, name, parent, {0, 0, 0}, "rounded", 4.9f, 3.6f, kCream, true)->gameObject();
  Transform* t = &go->transform;
  AddText(world, "Title", t, {0, 1.2f, 0}, 0.4f, kInk, title, 4.5f, true);
  // Made before the message at the same point, so the text lies over the white field.
  if (lineInAField) AddImage(world, "Field", t, {0, 0.3f, 0}, "rounded", 4.4f, 0.7f, kWhite);
  line = AddText(world, "Message", t, {0, 0.3f, 0}, 0.28f, kInk, "", 4.4f);
  yes = AddButton(world, name + "Yes", t, {1.15f, -1.2f, 0}, 2.0f, 0.8f, "rounded", kOrange, yesCaption, 0.3f, kWhite);
  AddFeedback(yes);
  no = AddButton(world, name + "No", t, {-1.15f, -1.2f, 0}, 2.0f, 0.8f, "rounded", kDim, noCaption, 0.3f, kInk);
  AddFeedback(no);
  go->SetActive(false);
  return go;
}

}  // namespace

ShelfPanel BuildShelfPanel(World& world, Transform* parent) {
  ShelfPanel s;
  GameObject* canvas = Make(world, "ShelfCanvas", parent, {0, 0, 0});
  canvas->AddComponent<engine::Canvas>(5);
  s.panel = Make(world, "ShelfPanel", &canvas->transform, {0, 0, 0});
  Transform* p = &s.panel->transform;
  AddImage(world, "ShelfBackground", p, {0, 0, 0}, "rect", 12, 12, kTable, true);
  // 3.7 + 4.3 = 8 high, centred at -0.3.
  const float viewH = kTop - kBottom;
  GameObject* scroll = Make(world, "ShelfScroll", p, {0, (kTop + kBottom) / 2, 0});
  // An invisible image the size of the window. It is added directly because AddImage would turn
  // its touches off; here raycastTarget keeps the engine's default.
  scroll->AddComponent<engine::Image>("", 5.6f, viewH)->color = kClear;
  GameObject* content = Make(world, "ShelfContent", &scroll->transform, {0, 0, 0});
  s.content = &content->transform;
  // The scroll moves the content object, and takes the visible height from here because the
  // content has no size of its own.
  scroll->AddComponentWith<presentation::ScrollRectEx>([&](presentation::ScrollRectEx& r) {
    r.content = &content->transform;
    r.viewportHeight = viewH;
  });
  content->AddComponentWith<menus::ButtonGrid>([](menus::ButtonGrid& g) { g.stepY = kRowStep; });
  // The bars get a separate canvas with a higher number than the list's, so that rows scrolled out
  // of the window pass beneath them. It still hangs from the panel and is hidden with it.
  GameObject* frame = Make(world, "ShelfFrame", p, {0, 0, 0});
  frame->AddComponent<engine::Canvas>(6);
  Transform* f = &frame->transform;
  AddImage(world, "ShelfHeader", f, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  AddImage(world, "ShelfFooter", f, {0, -4.65f, 0}, "rect", 12, 0.7f, kBar, true);
  s.back = AddBackButton(world, "ShelfBackButton", f, {-2.2f, 4.35f, 0});
  AddFeedback(s.back);
  AddText(world, "ShelfHeading", f, {0.3f, 4.35f, 0}, 0.36f, kWhite, Localized("shelf_title"), 3.6f, true);
  s.notice = AddText(world, "ShelfNotice", f, {0, -4.65f, 0}, 0.22f, kWhite, "", 5.3f);
  s.panel->SetActive(false);
  return s;
}

ShelfDialogs BuildShelfDialogs(World& world, Transform* dialogLayer) {
  ShelfDialogs d;
  d.remove = TwoButtonDialog(world, "shelfDeleteDialog", dialogLayer, Localized("shelf_delete_title"), d.removeMessage,
                             d.removeYes, Localized("shelf_delete_yes"), d.removeNo, Localized("shelf_delete_no"));
  d.removeNo.go->AddComponent<engine::DefaultFocus>();  // Enter keeps the puzzle
  // The last argument puts the line in a white field, because here it shows the name being typed.
  d.rename = TwoButtonDialog(world, "shelfRenameDialog", dialogLayer, Localized("shelf_rename_title"), d.renameField,
                             d.renameOk, Localized("menu_ok"), d.renameCancel, Localized("play_code_cancel"), true);
  // Unlike the delete dialog, the default is to go ahead, since a rename loses no puzzle.
  d.renameOk.go->AddComponent<engine::DefaultFocus>();
  return d;
}

// The index only makes the object names distinct. The row is created at the origin because the
// content's grid places it, and its title and detail start empty.
menus::ShelfController::Row MakeShelfRow(World& world, Transform* content, int index) {
  menus::ShelfController::Row row;
  row.go = AddImage(world, "ShelfRow" + std::to_string(index), content, {0, 0, 0}, "rounded", 5.3f, 1.6f, kCream)
               ->gameObject();
  Transform* t = &row.go->transform;
  row.title = AddText(world, "RowTitle", t, {0, 0.52f, 0}, 0.28f, kInk, "", 5.0f, true);
  row.detail = AddText(world, "RowDetail", t, {0, 0.2f, 0}, 0.2f, kSlate, "", 5.0f);
  // Only the button component is returned, as a Row keeps no faces or captions. The buttons are
  // 1.2 wide and 1.3 apart, which leaves 0.1 between them.
  auto button = [&](const std::string& name, float x, engine::Color face, const std::string& caption, engine::Color ink) {
    MenuButton b = AddButton(world, name + std::to_string(index), t, {x, -0.35f, 0}, 1.2f, 0.7f, "rounded", face,
                             caption, 0.22f, ink);
    AddFeedback(b);
    return b.button;
  };
  row.play = button("ShelfPlay", -1.95f, kOrange, Localized("shelf_play"), kWhite);
  row.share = button("ShelfShare", -0.65f, kDim, Localized("shelf_share"), kInk);
  row.rename = button("ShelfRename", 0.65f, kDim, Localized("shelf_rename"), kInk);
  row.remove = button("ShelfDelete", 1.95f, kDim, Localized("shelf_delete"), kInk);
  return row;
}

}  // namespace index_scene
