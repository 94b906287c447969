#pragma once

#include <string>

#include "engine/background_job.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/play_session.h"
#include "game/received_puzzle.h"
#include "presentation/dialog_stack.h"

namespace menus {

// The home screen's "Play a code": a dialog where the player pastes or types a share code. The
// code is read and proven on a worker thread (the solver may take a moment), then the puzzle
// goes on the shelf and opens on the game screen; a code that cannot be played is told why.
class PlayCodeController : public engine::Component {
 public:
  // Longest text the field keeps: past any code or link the game writes.
  static constexpr std::size_t kMaxFieldBytes = 320;

  // Scene references.
  engine::GameObject* dialog = nullptr;
  engine::Text* field = nullptr;    // the code as typed or pasted
  engine::Text* message = nullptr;  // the prompt, "checking", or why the code cannot be played
  engine::Button* playButton = nullptr;
  engine::Image* shadow = nullptr;
  presentation::DialogStack* dialogs = nullptr;
  game::PlaySession* session = nullptr;

  // Typed text and Backspace while the dialog is on top; the proven puzzle when it is ready.
  void Update() override;
  void OnDestroy() override;

  // The home screen's button: the dialog, empty.
  void PushOpen();
  // Put the clipboard's text in the field.
  void PushPaste();
  // Read and prove the field's code.
  void PushPlay();
  void PushCancel();

  const std::string& code() const { return code_; }
  bool checking() const { return job_.Running(); }

 private:
  void ShowCode();

  std::string code_;
  engine::BackgroundJob<game::ReadCode> job_;
};

}  // namespace menus
