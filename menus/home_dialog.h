// What the home screen's own dialogs and panels ("Play a code", "My puzzles", the maker) share:
// the shade and dialog stack a dialog opens through, the play session a puzzle opens in, the
// select sound of their buttons, and a share code proven on a worker thread before its puzzle
// plays. Each controller built on it says only what is its own.
#pragma once

#include <string>

#include "engine/background_job.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/play_session.h"
#include "game/received_puzzle.h"
#include "presentation/dialog_stack.h"

namespace menus {

class HomeDialog : public engine::Component {
 public:
  // Scene references.
  engine::Image* shadow = nullptr;
  presentation::DialogStack* dialogs = nullptr;
  game::PlaySession* session = nullptr;

  void OnDestroy() override { proof_.Cancel(); }

 protected:
  // The select sound of a button of these screens.
  static void Click();
  // Show or hide a panel over the home view, with the select sound.
  static void ShowPanel(engine::GameObject* panel, bool shown);
  // Open a dialog over the shade, or close it, with the select sound.
  void OpenDialog(engine::GameObject* dialog);
  void CloseDialog(engine::GameObject* dialog);
  bool OnTop(const engine::GameObject* dialog) const { return dialogs && dialog && dialogs->Top() == dialog; }

  // Keep the loop looking at a worker thread's result while it runs (nothing moves meanwhile,
  // so the loop would sleep).
  void WakeWhile(bool running);

  // Read and prove a code (or a text holding one) on a worker thread.
  void StartProof(std::string code);
  void CancelProof() { proof_.Cancel(); }
  bool Proving() const { return proof_.Running(); }

  // Where a proof stands, from Update.
  enum class Proof { kNone, kRunning, kRefused, kPlaying };
  // Take the proof's result: a refused code's reason goes to `said` (in the player's language);
  // a proven puzzle is kept on the shelf as received (`keep`), made the one played, and the
  // game screen opens; after it, home opens on "My puzzles" when `backToShelf`.
  Proof TakeProof(engine::Text* said, bool keep, bool backToShelf);

 private:
  engine::BackgroundJob<game::ReadCode> proof_;
};

}  // namespace menus
