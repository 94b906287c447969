// Building blocks of the "Game" scene: objects, images, texts and buttons on its canvases.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "presentation/palette.h"
#include "scenes/scene_objects.h"

namespace game_scene {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

inline constexpr Color kTable = presentation::palette::kTableSurface;
inline constexpr Color kHeaderBar = presentation::palette::kHeaderSurface;
inline constexpr Color kTrayBed{0.09f, 0.16f, 0.18f, 1};
inline constexpr Color kBadge = presentation::palette::kBadgeOrange;
inline constexpr Color kGold = presentation::palette::kGold;
inline constexpr Color kDim{0.45f, 0.52f, 0.54f, 0.55f};
inline constexpr Color kGreen = presentation::palette::kGreen;
inline constexpr Color kWhite = presentation::palette::kWhite;
inline constexpr Color kInk = presentation::palette::kInk;
inline constexpr Color kSoftInk{0.32f, 0.37f, 0.40f, 1};
inline constexpr Color kButton = presentation::palette::kCream;
inline constexpr Color kPanel{0.97f, 0.95f, 0.89f, 1};
inline constexpr Color kPanelButton{0.86f, 0.83f, 0.75f, 1};
inline constexpr Color kShade{0, 0, 0, 0};
inline constexpr Color kSpare{0.93f, 0.78f, 0.52f, 1};
inline constexpr Color kTrayPlace{0.80f, 0.84f, 0.80f, 0.45f};
inline constexpr Color kAlert{0.80f, 0.25f, 0.20f, 1};
inline constexpr Color kNote{0.70f, 0.76f, 0.77f, 1};

using scenes::AddImage;
using scenes::Make;
// A text box of the given width; its height fits `lines` lines with room for descenders.
engine::Text* AddText(World& world, const std::string& name, Transform* parent, Vec3 at, float size, Color color,
                      const std::string& content = "", float width = 5.2f, int lines = 1);
// A hollow shape, as an unlit mark: the sprite in the unlit marks' colour, and the same sprite,
// `inner` times as large, in the colour under it (`hole`).
GameObject* AddHollow(World& world, const std::string& name, Transform* parent, Vec3 at, const std::string& sprite,
                      float size, float inner, Color hole);
// A picture in the world (under every canvas).
engine::SpriteRenderer* AddSprite(World& world, const std::string& name, Transform* parent, Vec3 at,
                                  const std::string& sprite, float w, float h, Color color, int order = 0);
// A rounded button with an icon ("retry" draws a circular arrow) and, in its corner, the key
// that presses it too.
engine::Button* AddIconButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                              const std::string& icon, float iconRotation, const std::string& key,
                              Color faceColor = kButton, Color iconColor = kInk);
// A rounded button with a caption (its child "<name>Text").
engine::Button* AddTextButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                              const std::string& caption, Color faceColor = kPanelButton, Color captionColor = kInk);
// The caption of a button made by AddTextButton.
engine::Text* CaptionOf(engine::Button* button);

}  // namespace game_scene
