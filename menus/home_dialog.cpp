/*
 * Plays the select sound for the home dialogs and panels, and pushes and pops dialogs on the
 * shared stack. StartProof hands a code to a worker job; TakeProof, called repeatedly, collects
 * the result and either reports the refusal or puts the puzzle in the session before changing to
 * the game scene.
 */
#include "menus/home_dialog.h"

#include <utility>

#include "engine/log.h"
#include "engine/world.h"
#include "game/worker_jobs.h"
#include "menus/scene_change.h"
#include "presentation/sound_controller.h"

namespace menus {

void HomeDialog::Click() { presentation::SoundController::PlaySE(presentation::SEtype::Select); }

void HomeDialog::ShowPanel(engine::GameObject* panel, bool shown) {
  Click();
  if (panel) panel->SetActive(shown);
}

void HomeDialog::OpenDialog(engine::GameObject* dialog) {
  Click();
  if (dialogs) dialogs->Push(dialog, shadow);
}

void HomeDialog::CloseDialog(engine::GameObject* dialog) {
  Click();
  if (dialogs) dialogs->Pop(dialog);
}

void HomeDialog::WakeWhile(bool running) {
  if (running) world().activity.WakeInRealtime(game::kProofPollSeconds);
}

void HomeDialog::StartProof(std::string code) {
  proof_.Start<game::ProofJob>(std::move(code));
}

HomeDialog::Proof HomeDialog::TakeProof(engine::Text* said, bool keep, bool backToShelf) {
  std::optional<game::ReadCode> read = proof_.Take();
  // An empty result means either that the job is still running, so the loop is woken again, or
  // that there is no job, which gives kNone.
  if (!read) {
    WakeWhile(proof_.Running());
    return proof_.Running() ? Proof::kRunning : Proof::kNone;
  }
  if (!read->puzzle) {
    engine::Log::Info("share code refused: " + read->detail);
    if (said) said->text = game::ShareCodeProblemText(read->problem);
    return Proof::kRefused;
  }
  if (keep) game::KeepOnShelf(*read->puzzle);
  if (session) {
    session->PlayReceived(read->puzzle);
    session->openShelf = backToShelf;
  }
  ChangeScene(world(), "Game");
  return Proof::kPlaying;
}

}  // namespace menus
