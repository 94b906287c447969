/*
 * Spins a star in a loop until its trigger is entered, then swaps the spin for a rise and a fade.
 * The shared hit count picks which header star grows to full size.
 */
#include "game/star_hitter.h"

#include "engine/world.h"

namespace game {

void StarHitter::Awake() {
  image = gameObject()->GetComponent<engine::Image>();
  world().tweens.RotateAdd(gameObject(), 360,
                           {.time = NORMAL_ANIME_TIME, .delay = NORMAL_ANIME_WAIT_TIME, .loop = engine::LoopType::Loop});
}

void StarHitter::OnTriggerEnter2D(engine::Component*) {
  engine::World& w = world();
  // Stopping comes first because the rise and fade below run on the same object.
  w.tweens.Stop(gameObject());
  // The spin can be cut off at any angle, so the star is set upright.
  transform().localRotation = 0;
  w.tweens.MoveBy(gameObject(), {0, 0.5f, 0}, {.time = HIT_UP_ANIME_TIME});
  engine::TweenOptions fade{.time = HIT_FADE_ANIME_TIME};
  fade.onUpdate = [this](float alpha) {
    if (image) image->color = {1, 1, 1, alpha};
  };
  w.tweens.Value(gameObject(), 1, 0, fade);

  headerImage = w.Find("HeaderStar" + std::to_string(thisGameCount));
  if (headerImage) {
    const engine::Vec3 scale = headerImage->transform.localScale;
    if (scale.x != 1 || scale.y != 1 || scale.z != 1)
      w.tweens.ScaleTo(headerImage, {1, 1, 1}, {.time = HEADER_SCALE_TIME});
  }
  if (!isHit) {
    isHit = true;
    thisGameCount += 1;
  }
}

}  // namespace game
