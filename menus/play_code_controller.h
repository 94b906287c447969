#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "menus/home_dialog.h"

namespace menus {

// The home screen's "Play a code": a dialog where the player pastes or types a share code. The
// code is read and proven on a worker thread (the solver may take a moment), then the puzzle
// goes on the shelf and opens on the game screen; a code that cannot be played is told why.
class PlayCodeController : public HomeDialog {
 public:
  // Longest text the field keeps: past any code or link the game writes.
  static constexpr std::size_t kMaxFieldBytes = 320;

  // Scene references.
  engine::GameObject* dialog = nullptr;
  engine::Text* field = nullptr;    // the code as typed or pasted
  engine::Text* message = nullptr;  // the prompt, "checking", or why the code cannot be played
  engine::Button* playButton = nullptr;

  // Typed text and Backspace while the dialog is on top; the proven puzzle when it is ready.
  void Update() override;

  // The home screen's button: the dialog, empty.
  void PushOpen();
  // Put the clipboard's text in the field.
  void PushPaste();
  // Read and prove the field's code.
  void PushPlay();
  void PushCancel();

  const std::string& code() const { return code_; }
  bool checking() const { return Proving(); }

 private:
  void ShowCode();

  std::string code_;
};

}  // namespace menus
