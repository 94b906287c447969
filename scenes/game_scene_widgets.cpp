/*
 * Puts together texts, pictures and buttons from the shared Make and AddImage calls. Compound
 * shapes are layered: a solid shape first, then a smaller copy or a patch in the colour beneath
 * it, which looks like a hole. The order of the calls and the background colour passed in
 * therefore both shape the result. Icons, captions and key hints hang under a button's face and
 * move with it, while the Button component sits on the face itself.
 */
#include "scenes/game_scene_widgets.h"

namespace game_scene {
namespace {

// A line of text needs this much height for its font size, descenders included.
constexpr float kLineHeight = 1.35f;

// A circular arrow: a ring with a gap at its top right and an arrow head at the gap.
void AddRetryGlyph(World& world, const std::string& name, Transform* parent, float size, Color background) {
  // The smaller disc in the background colour leaves a ring (1 - 0.62) / 2 = 0.19 of the size
  // thick.
  AddImage(world, name + "Ring", parent, {0, 0, 0}, "circle", size, size, kInk);
  AddImage(world, name + "Hole", parent, {0, 0, 0}, "circle", size * 0.62f, size * 0.62f, background);
  // Wipes out a piece of the ring, so it comes after the discs and before the arrow head, which
  // overlaps the same spot.
  engine::Image* gap = AddImage(world, name + "Gap", parent, {size * 0.2f, size * 0.3f, 0}, "rect", size * 0.34f,
                                size * 0.42f, background);
  gap->gameObject()->transform.localRotation = -20;
  engine::Image* head = AddImage(world, name + "Head", parent, {size * 0.36f, size * 0.3f, 0}, "arrow", size * 0.42f,
                                 size * 0.42f, kInk);
  head->gameObject()->transform.localRotation = -150;
}

}  // namespace

engine::Text* AddText(World& world, const std::string& name, Transform* parent, Vec3 at, float size, Color color,
                      const std::string& content, float width, int lines) {
  auto* text = Make(world, name, parent, at)->AddComponent<engine::Text>(content, size);
  text->color = color;
  text->width = width;
  // At size 0.2, two lines give a box 0.2 * 1.35 * 2 = 0.54 tall.
  text->height = size * kLineHeight * static_cast<float>(lines);
  return text;
}

GameObject* AddHollow(World& world, const std::string& name, Transform* parent, Vec3 at, const std::string& sprite,
                      float size, float inner, Color hole) {
  engine::Image* outer = AddImage(world, name, parent, at, sprite, size, size, presentation::palette::kMarkUnlit);
  // The hole is a child of the outer shape, so moving or hiding the returned object takes both
  // along.
  AddImage(world, name + "Hole", &outer->gameObject()->transform, {0, 0, 0}, sprite, size * inner, size * inner, hole);
  return outer->gameObject();
}

engine::SpriteRenderer* AddSprite(World& world, const std::string& name, Transform* parent, Vec3 at,
                                  const std::string& sprite, float w, float h, Color color, int order) {
  auto* picture = Make(world, name, parent, at)->AddComponent<engine::SpriteRenderer>(sprite, w, h);
  picture->color = color;
  picture->sortingOrder = order;
  return picture;
}

engine::Button* AddIconButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                              const std::string& icon, float iconRotation, const std::string& key, Color faceColor,
                              Color iconColor) {
  engine::Image* face = AddImage(world, name, parent, at, "rounded", w, h, faceColor, true);
  Transform* t = &face->gameObject()->transform;
  // Only the plain sprite in the last branch uses iconRotation. The retry glyph ignores iconColor
  // too: its ring and head are kInk.
  if (icon == "retry") {
    AddRetryGlyph(world, name + "Icon", t, h * 0.55f, faceColor);
  } else if (icon == "pause") {
    // The offset 0.09 belongs to a height of 0.75 and scales with it: h = 1.5 puts the bars at
    // -0.18 and 0.18.
    for (float x : {-0.09f, 0.09f})
      AddImage(world, name + "Bar", t, {x * h / 0.75f, 0, 0}, "rounded", h * 0.13f, h * 0.48f, iconColor);
  } else if (icon == "question") {
    engine::Text* mark = AddText(world, name + "Icon", t, {0, 0, 0}, h * 0.6f, iconColor, "?", w);
    mark->bold = true;
  } else {
    engine::Image* glyph = AddImage(world, name + "Icon", t, {0, 0, 0}, icon, h * 0.6f, h * 0.6f, iconColor);
    glyph->gameObject()->transform.localRotation = iconRotation;
  }
  // On a 1 by 1 button the key is centred at (0.3, -0.33), and its 0.4 wide box ends at the right
  // edge.
  if (!key.empty()) AddText(world, name + "Key", t, {w / 2 - 0.2f, -h / 2 + 0.17f, 0}, 0.2f, kDim, key, 0.4f);
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* AddTextButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                              const std::string& caption, Color faceColor, Color captionColor) {
  engine::Image* face = AddImage(world, name, parent, at, "rounded", w, h, faceColor, true);
  engine::Text* text = AddText(world, name + "Text", &face->gameObject()->transform, {0, 0, 0}, h * 0.43f,
                               captionColor, caption, w - 0.15f);
  text->bold = true;
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Text* CaptionOf(engine::Button* button) {
  // Searches by component type, not by the child's name; a null button gives null.
  return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace game_scene
