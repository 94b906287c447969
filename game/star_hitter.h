#pragma once

#include "engine/game_object.h"
#include "engine/ui.h"

namespace game {

// A star that spins until something enters its trigger area, then flies up, fades out and
// lights the next header star ("HeaderStar" followed by the number of stars hit so far).
class StarHitter : public engine::Component {
 public:
  static constexpr float NORMAL_ANIME_TIME = 0.8f;
  static constexpr float NORMAL_ANIME_WAIT_TIME = 2.0f;
  static constexpr float HIT_UP_ANIME_TIME = 0.5f;
  static constexpr float HIT_FADE_ANIME_TIME = 0.5f;
  static constexpr float HEADER_SCALE_TIME = 0.5f;

  engine::Image* image = nullptr;
  engine::GameObject* headerImage = nullptr;
  bool isHit = false;
  // Stars hit in this run of the game, over every screen.
  static inline int thisGameCount = 0;

  // Take the star's image and start the endless spin after its first pause.
  void Awake() override;
  // The hit: stop spinning, fly up and fade, light the header star; only the first hit counts.
  void OnTriggerEnter2D(engine::Component* other) override;
};

}  // namespace game
