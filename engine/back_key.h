// The back key (Escape on the desktop, the back button on a phone) goes to
// one taker only: the top-most one on screen. Whoever wants it adds a
// BackKeyTaker to the object it belongs to.
//
// Contract:
// - A taker can take the key while it is enabled and its object is active in
//   the hierarchy (a closed dialog is inactive, so it takes nothing).
// - On a frame when the key went down, exactly one taker gets it: the one of
//   the highest layer (Overlay above Dialog above Screen); within a layer,
//   the one that became able to take it last (the dialog opened last).
// - The key is taken once per press: a taker that opens or closes something
//   in its action does not pass the same press on to another taker.
// - Code that still polls Input::GetKeyDown("escape") sees the key as taken
//   once a taker got it.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"

namespace engine {

class World;

enum class BackKeyLayer { Screen = 0, Dialog = 1, Overlay = 2 };

class BackKeyTaker : public Component {
 public:
  static constexpr const char* kKey = "escape";

  BackKeyTaker() = default;
  BackKeyTaker(BackKeyLayer layer_, std::function<void()> action) : layer(layer_), onBack(std::move(action)) {}

  BackKeyLayer layer = BackKeyLayer::Screen;
  // What the key does for this taker (empty: it swallows the key).
  std::function<void()> onBack;

  // Add a taker to go.
  static BackKeyTaker* Add(GameObject* go, BackKeyLayer layer, std::function<void()> action);
  // Give this frame's press, if any and not yet taken, to the top-most taker
  // of world; return the taker that got it, or nullptr.
  static BackKeyTaker* Route(World& world);
  // Return the taker that would get a press now, or nullptr.
  static BackKeyTaker* Top(const World& world);

  void OnEnable() override;
  void Update() override;

 private:
  long ready_ = 0;  // when it became able to take the key (a rising count)
};

}  // namespace engine
