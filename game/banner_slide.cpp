#include "game/banner_slide.h"

#include "engine/world.h"

namespace game {
namespace {

constexpr float kOffScreenX = 10;

}  // namespace

// clang 14 cannot assemble the function sanitizer's check for a routine that is no member
// ("Cannot represent a difference across sections"); the routine is only ever called directly.
#if defined(__clang__)
__attribute__((no_sanitize("function")))
#endif
engine::Routine SlideBanner(engine::GameObject* banner, BannerTiming timing, std::function<void()> onIn,
                            std::function<void()> onOut) {
  engine::World& world = engine::World::Current();
  if (banner) {
    banner->SetActive(true);
    banner->transform.localPosition.x = -kOffScreenX;
  }
  co_await engine::WaitForSeconds{timing.before};
  if (banner)
    world.tweens.MoveTo(banner, {0, 0, 0}, {.time = timing.slide, .ease = engine::Ease::EaseOutElastic}, engine::kAxisX);
  co_await engine::WaitForSeconds{timing.slide};
  if (onIn) onIn();
  co_await engine::WaitForSeconds{timing.stay};
  engine::TweenOptions out{.time = timing.slide};
  // The banner has left when its slide out ends, not when this routine's wait does.
  out.onComplete = [onOut = std::move(onOut)](const engine::Params&) {
    if (onOut) onOut();
  };
  if (banner) {
    world.tweens.MoveTo(banner, {kOffScreenX, 0, 0}, out, engine::kAxisX);
  } else {
    out.onComplete({});
  }
  co_await engine::WaitForSeconds{timing.slide};
}

}  // namespace game
