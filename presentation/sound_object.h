#pragma once

#include <array>

#include "engine/world.h"

namespace presentation {

// The clips the scenes give the sound object, by resource path.
inline constexpr const char* kTopMusicClip = "Sounds/bgm_top";
inline constexpr std::array<const char*, 5> kGameMusicClips = {
    "Sounds/bgm_game_1", "Sounds/bgm_game_2", "Sounds/bgm_game_3", "Sounds/bgm_game_4", "Sounds/bgm_game_5"};
// In effect-number order: Clear, Select, Hint, Move, NoMove.
inline constexpr std::array<const char*, 5> kEffectClips = {
    "Sounds/se_clear", "Sounds/se_select", "Sounds/se_hint", "Sounds/se_move", "Sounds/se_no_move"};

// Build a scene's sound object: a looping "BGM" source, effect sources
// "SE0".."SE4" with the game's clips, and the SoundController on top. The
// first one of the process stays; later ones remove themselves.
engine::GameObject* CreateSoundObject(engine::World& world);

}  // namespace presentation
