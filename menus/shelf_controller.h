#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "menus/home_dialog.h"
#include "progress/puzzle_shelf.h"

namespace menus {

// "My puzzles": the puzzles the player made and received, one row each with its name, form,
// count, difficulty and solved mark, and play, share (the code and the browser link to the
// clipboard), rename and delete (after a question). The rows are the scene's; this decides
// what they say and do. A puzzle played from here comes back here after it.
class ShelfController : public HomeDialog {
 public:
  // One row of the list as the scene built it.
  struct Row {
    engine::GameObject* go = nullptr;
    engine::Text* title = nullptr;
    engine::Text* detail = nullptr;
    engine::Button* play = nullptr;
    engine::Button* share = nullptr;
    engine::Button* rename = nullptr;
    engine::Button* remove = nullptr;
  };

  // Scene references.
  engine::GameObject* panel = nullptr;
  engine::Transform* content = nullptr;  // the rows' parent
  engine::Text* notice = nullptr;        // "copied", or why a puzzle cannot be played
  std::function<Row(engine::Transform* parent, int index)> makeRow;
  engine::GameObject* deleteDialog = nullptr;
  engine::Text* deleteMessage = nullptr;
  engine::GameObject* renameDialog = nullptr;
  engine::Text* renameField = nullptr;

  // Open on the list when the game screen comes back from a puzzle played from it.
  void Start() override;
  void Update() override;

  // The home screen's button: the list, read from the save file.
  void PushOpen();
  // The same without the button's sound.
  void Open();
  void PushClose();
  void PushPlay(std::size_t index);
  void PushShare(std::size_t index);
  void PushRename(std::size_t index);
  void PushDelete(std::size_t index);
  // The question's answers and the rename dialog's.
  void PushDeleteYes();
  void PushDeleteNo();
  void PushRenameOk();
  void PushRenameCancel();

  const progress::PuzzleShelf& shelf() const { return shelf_; }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  void Rebuild();
  // The name a puzzle shows: its own, or its form and task.
  std::string Title(const progress::ShelfPuzzle& puzzle) const;
  std::string Detail(const progress::ShelfPuzzle& puzzle) const;
  void ShowRenameField();

  progress::PuzzleShelf shelf_;
  std::vector<Row> rows_;
  std::size_t chosen_ = 0;  // the row a question or the rename is about
  std::string newName_;
};

}  // namespace menus
