#include "board/match_templates.h"

#include <string>

#include "engine/focus.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace board {
namespace {

// pressable: the player can press it (the keyboard focus may go to it).
void RegisterMatch(const std::string& path, const std::string& sprite, engine::Color tint, bool pressable) {
  engine::Resources::RegisterTemplate(path, [path, sprite, tint, pressable](engine::World& world) {
    engine::GameObject* go = world.CreateObject(path.substr(path.find('/') + 1));
    auto* picture = go->AddComponent<engine::SpriteRenderer>(sprite, kMatchThickness, kMatchLength);
    picture->color = tint;
    go->AddComponent<engine::BoxCollider2D>(kMatchThickness, kMatchLength);
    if (pressable) go->AddComponent<engine::Focusable>();
    go->AddComponent<engine::FocusGroup>("board");
    return go;
  });
}

}  // namespace

void RegisterMatchTemplates() {
  // The fixed matches (matchB) take no press.
  RegisterMatch("Matches/matchA", "match", {0.93f, 0.78f, 0.52f, 1}, true);
  RegisterMatch("Matches/matchB", "match", {0.72f, 0.58f, 0.42f, 1}, false);
  RegisterMatch("Matches/matchC", "match_outline", {0.80f, 0.80f, 0.74f, 0.55f}, true);
  RegisterMatch("Matches/matchD", "match_outline", {0.52f, 0.43f, 0.31f, 0.9f}, true);
  RegisterMatch("Matches/matchE", "match", {0.98f, 0.86f, 0.60f, 1}, true);
}

}  // namespace board
