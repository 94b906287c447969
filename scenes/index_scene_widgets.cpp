/*
 * Makes the texts, buttons and padlocks that menus are assembled from. A button is a transparent
 * object with the Button component, and its face and caption are children. AddButton returns
 * pointers to these parts; the caller adds any icon next and calls AddFeedback last.
 */
#include "scenes/index_scene_widgets.h"

#include "presentation/button_content_down.h"

namespace index_scene {

engine::Text* AddText(World& world, const std::string& name, Transform* parent, Vec3 at, float size, Color color,
                      const std::string& content, float width, bool bold) {
  auto* text = Make(world, name, parent, at)->AddComponent<engine::Text>(content, size);
  text->color = color;
  text->width = width;
  text->height = size * 1.3f;
  text->bold = bold;
  return text;
}

MenuButton AddButton(World& world, const std::string& name, Transform* parent, Vec3 at, float w, float h,
                     const std::string& faceSprite, Color faceColor, const std::string& caption, float captionSize,
                     Color captionColor, Vec3 captionAt, float captionWidth) {
  MenuButton b;
  b.go = Make(world, name, parent, at);
  b.go->AddComponent<engine::Image>("", w, h)->color = kClear;
  b.face = AddImage(world, "Face", &b.go->transform, {0, 0, 0}, faceSprite, w, h, faceColor);
  // Without a caption no text object is made and b.caption stays null. A captionWidth of 0 means
  // the button's width less 0.1: 1.25 gives 1.15.
  if (!caption.empty())
    b.caption = AddText(world, "Caption", &b.go->transform, captionAt, captionSize, captionColor, caption,
                        captionWidth > 0 ? captionWidth : w - 0.1f, true);
  b.button = b.go->AddComponent<engine::Button>();
  return b;
}

void AddFeedback(const MenuButton& b, bool level, bool stage) {
  b.go->AddComponentWith<presentation::ButtonContentDown>([&](presentation::ButtonContentDown& f) {
    f.isLevelSelectButton = level;
    f.isStageSelectButton = stage;
  });
}

MenuButton AddBackButton(World& world, const std::string& name, Transform* parent, Vec3 at) {
  MenuButton b = AddButton(world, name, parent, at, 0.95f, 0.8f, "rounded", kCream, "", 0, kInk);
  AddImage(world, "Icon", &b.go->transform, {0, 0, 0}, "arrow", 0.45f, 0.45f, kInk)->gameObject()->transform.localRotation =
      90;
  return b;
}

void AddPadlock(World& world, Transform* parent, Vec3 at, float size, Color color, Color hole) {
  AddImage(world, "LockRing", parent, {at.x, at.y + size * 0.28f, 0}, "circle", size * 0.62f, size * 0.62f, color);
  // Covers the middle of the disc, so hole must match the colour behind the lock. The body comes
  // last and hides the ring's foot: the ring reaches down to -0.03 of the size, the body up to
  // 0.195.
  AddImage(world, "LockHole", parent, {at.x, at.y + size * 0.28f, 0}, "circle", size * 0.34f, size * 0.34f, hole);
  AddImage(world, "LockBody", parent, {at.x, at.y - size * 0.08f, 0}, "rounded", size * 0.8f, size * 0.55f, color);
}

}  // namespace index_scene
