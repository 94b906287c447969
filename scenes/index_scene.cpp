// The first screen for now: the game's title and one match that hops when
// pressed. The home screen with the level and stage select takes its place.
#include "engine/application.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

constexpr float kMatchLength = 1.8f, kMatchWidth = 0.18f;
constexpr float kHopHeight = 0.6f, kHopHalfTime = 0.25f;

// Jumps up and lands again; presses during a hop are ignored.
class HoppingMatch : public engine::Component {
 public:
  bool OnPointerDown(engine::PointerEvent&) override {
    if (hopping_) return true;
    hopping_ = true;
    engine::TweenOptions up;
    up.time = kHopHalfTime;
    up.ease = engine::Ease::EaseOutExpo;
    up.onComplete = [this](const engine::Params&) {
      engine::TweenOptions down;
      down.time = kHopHalfTime;
      down.ease = engine::Ease::EaseInExpo;
      down.onComplete = [this](const engine::Params&) { hopping_ = false; };
      world().tweens.MoveBy(gameObject(), {0, -kHopHeight, 0}, down);
    };
    world().tweens.MoveBy(gameObject(), {0, kHopHeight, 0}, up);
    return true;
  }

 private:
  bool hopping_ = false;
};

void BuildIndexScene(engine::World& world) {
  const bool japanese = engine::Application::GetSystemLanguage() == engine::SystemLanguage::Japanese;

  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* title = world.CreateObject("Title", &canvas->transform);
  title->transform.localPosition = {0, 2.6f, 0};
  auto* text = title->AddComponent<engine::Text>(japanese ? "マッチ棒パズル" : "Matchstick", 0.62f);
  text->width = 5.2f;
  text->height = 1.0f;
  text->bold = true;
  text->color = {0.98f, 0.93f, 0.80f, 1};

  engine::GameObject* match = world.CreateObject("Match");
  match->transform.localRotation = -12;
  match->AddComponent<engine::SpriteRenderer>("match", kMatchWidth, kMatchLength);
  match->AddComponent<engine::BoxCollider2D>(kMatchWidth, kMatchLength);
  match->AddComponent<HoppingMatch>();
}

const bool registered = (engine::World::RegisterScene("Index", &BuildIndexScene), true);

}  // namespace
