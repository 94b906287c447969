/*
 * Shows the saved puzzles as a list and carries out what its row buttons ask. Opening loads the
 * shelf into shelf_, and Rebuild makes the rows from it; a rename or delete changes shelf_, stores
 * it and rebuilds. Row buttons hold an index into shelf_, so the rows must be rebuilt whenever its
 * order or size changes. Rename and delete work in two steps, with chosen_ carrying the index from
 * the dialog's opening to its confirmation. Playing goes through the base class's proof, which
 * Update polls.
 */
#include "menus/shelf_controller.h"

#include <cstdio>

#include "board/core/stage.h"
#include "engine/clipboard.h"
#include "engine/world.h"
#include "menus/menu_texts.h"
#include "menus/text_field.h"
#include "progress/player_texts.h"

namespace menus {
namespace {

std::string FormText(int form) {
  switch (form) {
    case board::kFormSquare: return Localized("form_square");
    case board::kFormTriangle: return Localized("form_triangle");
    case board::kFormDigit: return Localized("form_equation");
    case board::kFormSimpleDigit: return Localized("form_digit");
  }
  // A form none of the cases knows still gives the row something to show.
  return "?";
}

std::string OperationText(int operation) {
  switch (operation) {
    case board::kOperationAdd: return Localized("operation_add");
    case board::kOperationDelete: return Localized("operation_delete");
    case board::kOperationMove: return Localized("operation_move");
  }
  return "?";
}

}  // namespace

// The puzzle's own name wins. Without one, the title is made from where it came from and its form,
// in the player's language.
std::string ShelfController::Title(const progress::ShelfPuzzle& puzzle) const {
  if (!puzzle.name.empty()) return puzzle.name;
  return Localized(puzzle.received ? "shelf_received" : "shelf_made") + ": " + FormText(puzzle.form);
}

std::string ShelfController::Detail(const progress::ShelfPuzzle& puzzle) const {
  char difficulty[16];
  std::snprintf(difficulty, sizeof difficulty, "%.1f", puzzle.difficulty);
  std::string detail = progress::FillPlaceholders(
      Localized("shelf_detail"),
      {FormText(puzzle.form), OperationText(puzzle.operation), std::to_string(puzzle.count), difficulty});
  if (puzzle.solved) detail += " · " + Localized("shelf_solved");
  return detail;
}

void ShelfController::Start() {
  if (!session || !session->openShelf) return;
  // Taken down before opening, so one return from a puzzle opens the list once.
  session->openShelf = false;
  Open();
}

void ShelfController::PushOpen() {
  Click();
  Open();
}

// Loads afresh, so puzzles stored since the last opening appear. The notice is set here too, which
// clears any message left from before.
void ShelfController::Open() {
  shelf_ = progress::LoadPuzzleShelf();
  Rebuild();
  if (notice) notice->text = shelf_.Puzzles().empty() ? Localized("shelf_empty") : "";
  if (panel) panel->SetActive(true);
}

void ShelfController::PushClose() {
  CancelProof();
  ShowPanel(panel, false);
}

void ShelfController::Rebuild() {
  // The old rows' objects go first and then the list, so rows_ keeps no pointer to a destroyed
  // row.
  for (const Row& row : rows_) world().Destroy(row.go);
  rows_.clear();
  if (!makeRow || !content) return;
  // Newest first: the puzzle just made or received is at the top.
  const auto& puzzles = shelf_.Puzzles();
  // The test lowers i before the body uses it: three puzzles give 2, 1, 0, and an empty shelf
  // gives no pass. The row's place on screen is rows_.size(), counting 0, 1, 2 the other way.
  for (std::size_t i = puzzles.size(); i-- > 0;) {
    Row row = makeRow(content, static_cast<int>(rows_.size()));
    if (row.title) row.title->text = Title(puzzles[i]);
    if (row.detail) row.detail->text = Detail(puzzles[i]);
    // i is captured by value and is the puzzle's place in shelf_, not the row's place on screen.
    if (row.play) row.play->onClick.push_back([this, i] { PushPlay(i); });
    if (row.share) row.share->onClick.push_back([this, i] { PushShare(i); });
    if (row.rename) row.rename->onClick.push_back([this, i] { PushRename(i); });
    if (row.remove) row.remove->onClick.push_back([this, i] { PushDelete(i); });
    rows_.push_back(row);
  }
}

void ShelfController::PushPlay(std::size_t index) {
  // A second Play is ignored while a proof runs.
  if (index >= shelf_.Puzzles().size() || Proving()) return;
  Click();
  if (notice) notice->text = Localized("play_code_checking");
  StartProof(shelf_.Puzzles()[index].code);
}

void ShelfController::Update() {
  // While there is a proof to report on, typing into the rename field waits.
  if (TakeProof(notice, /*keep=*/false, /*backToShelf=*/true) != Proof::kNone) return;
  if (OnTop(renameDialog) && EditField(world().input, newName_, progress::PuzzleShelf::kMaxNameBytes))
    ShowRenameField();
}

void ShelfController::PushShare(std::size_t index) {
  if (index >= shelf_.Puzzles().size()) return;
  Click();
  const std::string& code = shelf_.Puzzles()[index].code;
  const std::string link = game::ShareLink(code);
  // Code and link go to the clipboard as one text with a space between; the notice names the code
  // alone.
  const bool copied = engine::TheClipboard().SetText(code + " " + link);
  if (notice) notice->text = copied ? progress::FillPlaceholders(Localized("shelf_copied"), {code}) : Localized("shelf_copy_failed");
}

void ShelfController::PushRename(std::size_t index) {
  if (index >= shelf_.Puzzles().size()) return;
  chosen_ = index;
  // Editing starts from the stored name, which is empty for a puzzle shown under a made-up title.
  newName_ = shelf_.Puzzles()[index].name;
  ShowRenameField();
  OpenDialog(renameDialog);
}

void ShelfController::ShowRenameField() {
  if (renameField) renameField->text = newName_ + "_";
}

void ShelfController::PushRenameOk() {
  // The save file is written only if the shelf took the new name; the dialog closes either way.
  if (shelf_.Rename(chosen_, newName_)) progress::StorePuzzleShelf(shelf_);
  Rebuild();
  CloseDialog(renameDialog);
}

void ShelfController::PushRenameCancel() { CloseDialog(renameDialog); }

// Only asks. The puzzle named in the question is removed by PushDeleteYes, through chosen_.
void ShelfController::PushDelete(std::size_t index) {
  if (index >= shelf_.Puzzles().size()) return;
  chosen_ = index;
  if (deleteMessage)
    deleteMessage->text = progress::FillPlaceholders(Localized("shelf_delete_msg"), {Title(shelf_.Puzzles()[index])});
  OpenDialog(deleteDialog);
}

void ShelfController::PushDeleteYes() {
  if (shelf_.Remove(chosen_)) progress::StorePuzzleShelf(shelf_);
  Rebuild();
  // Deleting the last puzzle brings back the text for an empty shelf.
  if (notice) notice->text = shelf_.Puzzles().empty() ? Localized("shelf_empty") : "";
  CloseDialog(deleteDialog);
}

void ShelfController::PushDeleteNo() { CloseDialog(deleteDialog); }

}  // namespace menus
