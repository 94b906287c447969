/*
 * Picks one taker among the active objects and gives it the key press. Every enabled taker calls
 * Route from its Update; the first call that finds the press takes it from the input for the
 * top-most taker, which need not be the caller.
 */
#include "engine/back_key.h"

#include "engine/world.h"

namespace engine {
namespace {

long NextReadyStamp() {
  static long stamp = 0;
  return ++stamp;
}

}  // namespace

BackKeyTaker* BackKeyTaker::Add(GameObject* go, BackKeyLayer layer, std::function<void()> action) {
  return go->AddComponentWith<BackKeyTaker>([&](BackKeyTaker& taker) {
    taker.layer = layer;
    taker.onBack = std::move(action);
  });
}

BackKeyTaker* BackKeyTaker::Top(const World& world) {
  BackKeyTaker* top = nullptr;
  for (GameObject* go : world.DrawOrder()) {
    if (!go->activeInHierarchy()) continue;
    for (auto& component : go->components()) {
      auto* taker = dynamic_cast<BackKeyTaker*>(component.get());
      if (!taker || !taker->enabled) continue;
      // Layer decides before stamp: a Dialog with stamp 3 beats a Screen with stamp 9.
      if (!top || taker->layer > top->layer || (taker->layer == top->layer && taker->ready_ > top->ready_)) top = taker;
    }
  }
  return top;
}

BackKeyTaker* BackKeyTaker::Route(World& world) {
  if (!world.input.GetKeyDown(kKey)) return nullptr;
  BackKeyTaker* top = Top(world);
  if (!top) return nullptr;
  world.input.TakeKeyDown(kKey);
  // The action may destroy the taker's object; copy it first.
  if (auto action = top->onBack) action();
  return top;
}

// A fresh stamp on each enable puts a reopened dialog on top of its layer.
void BackKeyTaker::OnEnable() { ready_ = NextReadyStamp(); }

void BackKeyTaker::Update() { Route(world()); }

}  // namespace engine
