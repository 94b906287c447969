#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace services {

// A full-screen overlay of the game services, above everything the game
// draws: a shade that takes every press, a panel with a title and a close
// button. The close button and the back key close it (it takes the key
// before any dialog or screen under it); opening one closes another.
class ServicesScreen : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;
  static constexpr float kPanelWidth = 5.0f;
  static constexpr float kPanelHeight = 9.2f;

  // Build an empty screen named name with title and its close button's
  // label; add its content under it.
  static ServicesScreen* Open(const std::string& name, const std::string& title, const std::string& closeLabel);
  // The open screen, or nullptr.
  static ServicesScreen* Current();

  // Remove the screen at the end of this frame.
  void Close();

  void OnDestroy() override;

  // Add a text line of the panel at local height y.
  engine::Text* AddText(const std::string& name, const std::string& text, float x, float y, float width,
                        float fontSize, engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
  // Add a square picture of the panel at local (x, y).
  engine::Image* AddImage(const std::string& name, const std::string& sprite, float x, float y, float size,
                          engine::Color color);
  // Add a bar of the panel centred at height y, filled to fraction (0..1) from the left.
  void AddBar(const std::string& name, float y, float width, float fraction);

 private:
  static inline ServicesScreen* open_ = nullptr;
};

}  // namespace services
