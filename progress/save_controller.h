#pragma once

#include "engine/game_object.h"
#include "progress/player.h"

namespace progress {

// Loads the player record from the save store when its scene object is
// created, and saves it on request.
class SaveController : public engine::Component {
 public:
  using Player = progress::Player;

  // The player's progress for the whole process.
  static inline Player player;

  // Replace player by the stored record, or a new one when none is stored
  // (anything not saved before is dropped).
  void Awake() override;

  // Store player under "player" and write the save file.
  static void Save();

  // A hint won by a clear but handed out only when the dialog over it closes. It is kept in the
  // save file beside the player record (key "heldHint"), written with the next Save, so a game
  // closed or killed before the close hands it out when the record is loaded again.
  static void HoldHint();
  // The held hint joins the hint count and is held no more (the caller saves).
  static void GiveHeldHint();
};

}  // namespace progress
