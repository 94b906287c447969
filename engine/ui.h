// User-interface widgets on canvases. Canvases live in the same world units
// as the camera (10 units tall); a canvas's sorting order puts it above or
// below other canvases, and every canvas is above the world's sprites.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"

namespace engine {

class Canvas : public Component {
 public:
  Canvas() = default;
  explicit Canvas(int order) : sortingOrder(order) {}
  int sortingOrder = 0;
};

// Something drawn on a canvas, with a size and a colour; it can catch touches.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  float width = 1, height = 1;  // local units, before the transform's scale
  bool raycastTarget = true;
  // Return true if the world point lies inside the (unrotated) rectangle.
  bool Contains(const Vec3& worldPoint) const;
  Rect WorldRect() const;
};

class Image : public Graphic {
 public:
  Image() = default;
  Image(std::string sprite_, float w, float h) : sprite(std::move(sprite_)) { width = w; height = h; }
  std::string sprite;  // "" draws a plain rectangle
};

class RawImage : public Graphic {
 public:
  std::string texture;
};

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  Text(std::string content, float size) : text(std::move(content)), fontSize(size) { raycastTarget = false; }
  std::string text;
  float fontSize = 0.3f;  // line height in world units
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

// A pressable element. Presses on its object (or its children) arrive here.
class Button : public Component {
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void(PointerEvent&)>> onPointerDown, onPointerUp, onPointerExit;

  bool OnPointerDown(PointerEvent& e) override;
  bool OnPointerUp(PointerEvent& e) override;
  bool OnPointerExit(PointerEvent& e) override;
  bool pressed() const { return pressed_; }
  // Run the click listeners as a release over the button would.
  void Click();

 private:
  bool pressed_ = false;
  bool left_ = false;
};

// A vertical scroll list: dragging moves its content; drag begin and end
// are announced to listeners.
class ScrollList : public Component {
 public:
  Transform* content = nullptr;
  float viewportHeight = 6;
  float contentHeight = 6;
  std::vector<std::function<void(PointerEvent&)>> onBeginDrag, onEndDrag;

  // 1 shows the top of the content, 0 the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // Scroll the content up by dy world units (a wheel turn), within its range.
  void ScrollBy(float dy);

  bool OnBeginDrag(PointerEvent& e);
  bool OnDrag(PointerEvent& e) override;
  bool OnEndDrag(PointerEvent& e);

 private:
  float offset_ = 0;  // how far the content is scrolled up
  void Apply();
};

}  // namespace engine
