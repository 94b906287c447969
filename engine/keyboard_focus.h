// Keyboard play: the arrow keys and Tab (Shift+Tab back) move a ring over
// what a press can reach on the top-most layer; Enter or Space presses the
// thing in the ring as a finger would. One per scene.
//
// - The ring shows once a key of its own was used, and only while something
//   is in it.
// - When the thing in the ring is covered (a dialog opened over it), the
//   ring leaves it; once the ring's new place goes and the old thing can be
//   pressed again (the dialog closed), the ring comes back to it.
// - When a press makes it go (a match lifted off the board), the ring goes,
//   a moment later, to whatever can be pressed nearest to where it was; when
//   nothing can be pressed then, the next key starts afresh.
// - With nothing in the ring, the first move key takes the first thing in
//   reading order.
// - Arrows stay within the focused thing's group first (FocusGroup: the
//   board, the tray row, the buttons).
// - A dialog that opens over the ring gives it to its default button
//   (DefaultFocus); Enter with nothing in the ring presses that button.
#pragma once

#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class Image;
class World;

class KeyboardFocus : public Component {
 public:
  // Where the ring draws: above every dialog and overlay of the game.
  static constexpr int kSortingOrder = 32000;
  // How long after a press the ring looks for a new place when the pressed thing went.
  static constexpr double kSettleSeconds = 0.3;

  // Make the focus and its ring in world.
  static KeyboardFocus* Create(World& world);

  void Awake() override;
  void Update() override;

  // What is in the ring now, or nullptr.
  GameObject* focused() const;
  bool ringShown() const;

 private:
  // Handle this frame's keys against the candidates; true when one of them was used.
  bool HandleKeys(const std::vector<FocusCandidate>& candidates);
  void Focus(const FocusCandidate& c);
  // The candidate marked as its dialog's default button, or nullptr.
  static const FocusCandidate* DefaultOf(const std::vector<FocusCandidate>& candidates);
  void Press(const FocusCandidate& c);
  // Follow what the ring was on: keep it, wait for it, or settle on the nearest.
  void Follow(const std::vector<FocusCandidate>& candidates);
  void DrawRing(const std::vector<FocusCandidate>& candidates);
  void SetBar(int index, float cx, float cy, float w, float h);

  // An object remembered with its id, so a new object made where a gone one was is not taken
  // for it.
  struct Held {
    GameObject* object = nullptr;
    long id = 0;
  };
  bool Alive(const Held& h) const;
  const FocusCandidate* Find(const std::vector<FocusCandidate>& candidates, const Held& h) const;

  Held focused_;
  // What the ring was on before things covered them, oldest first; the latest of them that
  // can be pressed again takes the ring back.
  std::vector<Held> covered_;
  Vec3 anchor_{};                     // where the ring was last put
  double settleAt_ = -1;              // when to look for the nearest (after a press made it go)
  bool used_ = false;
  std::vector<Image*> bars_;
};

}  // namespace engine
