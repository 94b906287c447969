/*
 * Registers a factory for each match and outline picture; run with a world, it builds a tinted
 * sprite, a collider of the same box and a place in the "board" focus group.
 */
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
  // The values are captured by copy because the factory can run after this call has returned and
  // its parameters are gone.
  engine::Resources::RegisterTemplate(path, [path, sprite, tint, pressable](engine::World& world) {
    // The object takes the part after the first slash: "Matches/matchA" gives "matchA". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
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
  RegisterMatch("Matches/matchA", "match", kMovableMatchTint, true);
  RegisterMatch("Matches/matchB", "match", kFixedMatchTint, false);
  RegisterMatch("Matches/matchC", "match_outline", kLightOutlineTint, true);
  RegisterMatch("Matches/matchD", "match_outline", kDarkOutlineTint, true);
  RegisterMatch("Matches/matchE", "match", kMovedMatchTint, true);
}

}  // namespace board
