// Building blocks of the "Index" scene: its colours, and objects, images, texts and buttons on
// its canvases.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "presentation/palette.h"
#include "scenes/scene_objects.h"

namespace index_scene {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

inline constexpr Color kTable = presentation::palette::kTableSurface;
inline constexpr Color kBar = presentation::palette::kHeaderSurface;
inline constexpr Color kCream = presentation::palette::kCream;
inline constexpr Color kOrange = presentation::palette::kBadgeOrange;
inline constexpr Color kGold = presentation::palette::kGold;
inline constexpr Color kGreen = presentation::palette::kGreen;
inline constexpr Color kSlate{0.30f, 0.36f, 0.38f, 1};
inline constexpr Color kDim{0.62f, 0.68f, 0.70f, 1};
inline constexpr Color kInk = presentation::palette::kInk;
inline constexpr Color kWhite = presentation::palette::kWhite;
inline constexpr Color kClear{0, 0, 0, 0};

using scenes::AddImage;
using scenes::Make;
engine::Text* AddText(World& world, const std::string& name, Transform* parent, Vec3 at, float size, Color color,
                      const std::string& content, float width, bool bold = false);

struct MenuButton {
  GameObject* go = nullptr;
  engine::Button* button = nullptr;
  engine::Image* face = nullptr;
  engine::Text* caption = nullptr;
};

// A button: an invisible area that takes the press, a face as its first
// child (the picture the feedback tints) and a caption. The feedback
// component goes on last, once the children it looks at exist.
MenuButton AddButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                     const std::string& faceSprite, Color faceColor, const std::string& caption, float captionSize,
                     Color captionColor, Vec3 captionAt = {0, 0, 0}, float captionWidth = 0);
void AddFeedback(const MenuButton& b, bool level = false, bool stage = false);
// An arrow pointing left on a small button: the way back.
MenuButton AddBackButton(World& world, const std::string& name, Transform* parent, Vec3 at);
// A padlock drawn from plain shapes: a ring above a body.
void AddPadlock(World& world, Transform* parent, Vec3 at, float size, Color color, Color hole);

}  // namespace index_scene
