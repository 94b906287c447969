/*
 * Builds the overlay as a tree of objects under one canvas root and tracks the open one in open_.
 * Open closes the previous screen, lays out the shade, panel, title and close button, and returns
 * the component. The caller then adds texts, pictures and bars, which become children of the same
 * root. Closing destroys that root.
 */
#include "platform/services/services_screen.h"

#include <algorithm>

#include "engine/back_key.h"
#include "engine/world.h"

namespace services {
namespace {

constexpr engine::Color kShade{0, 0, 0, 0.72f};
constexpr engine::Color kPanel{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kInk{0.2f, 0.16f, 0.12f, 1};
constexpr engine::Color kButton{0.16f, 0.45f, 0.3f, 1};
constexpr engine::Color kButtonText{1, 1, 1, 1};
constexpr engine::Color kBarTrack{0.86f, 0.83f, 0.77f, 1};
constexpr engine::Color kBarFill{0.16f, 0.45f, 0.3f, 1};

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, float x, float y) {
  engine::GameObject* go = parent->world().CreateObject(name, &parent->transform);
  go->transform.localPosition = {x, y, 0};
  return go;
}

}  // namespace

ServicesScreen* ServicesScreen::Open(const std::string& name, const std::string& title,
                                     const std::string& closeLabel) {
  // Close clears open_ at once, though the old object stays until the end of the frame.
  if (ServicesScreen* previous = Current()) previous->Close();

  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateObject(name);
  root->AddComponent<engine::Canvas>(kSortingOrder);

  // Wide enough for any window shape: presses never reach the game below.
  auto* shade = Child(root, "Shade", 0, 0)->AddComponent<engine::Image>("", 40.0f, 40.0f);
  shade->color = kShade;
  Child(root, "Panel", 0, 0)->AddComponent<engine::Image>("rounded", kPanelWidth, kPanelHeight)->color = kPanel;

  auto* screen = root->AddComponent<ServicesScreen>();
  engine::BackKeyTaker::Add(root, engine::BackKeyLayer::Overlay, [screen] { screen->Close(); });
  // Positions count from the panel's centre: with a height of 9.2 the title sits at y = 4.6 - 0.6
  // = 4.0 and the close button at -4.0.
  screen->AddText("Title", title, 0, kPanelHeight / 2 - 0.6f, kPanelWidth - 0.4f, 0.45f, engine::TextAlign::Center,
                  true);

  engine::GameObject* close = Child(root, "CloseButton", 0, -kPanelHeight / 2 + 0.6f);
  close->AddComponent<engine::Image>("rounded", 2.2f, 0.7f)->color = kButton;
  close->AddComponent<engine::Button>()->onClick.push_back([screen] { screen->Close(); });
  auto* label = Child(close, "Label", 0, 0)->AddComponent<engine::Text>(closeLabel, 0.32f);
  label->color = kButtonText;
  label->width = 2.0f;
  label->height = 0.5f;

  open_ = screen;
  return screen;
}

ServicesScreen* ServicesScreen::Current() {
  engine::World* world = engine::World::CurrentOrNull();
  // The screen may have gone with an earlier world, so the pointer is handed out only while the
  // current world knows it as alive.
  return open_ && world && world->IsAlive(open_) ? open_ : nullptr;
}

void ServicesScreen::Close() {
  world().Destroy(gameObject());
  if (open_ == this) open_ = nullptr;
}

void ServicesScreen::OnDestroy() {
  // A replaced screen can be destroyed after its successor has opened; the comparison keeps it
  // from clearing the new one.
  if (open_ == this) open_ = nullptr;
}

engine::Text* ServicesScreen::AddText(const std::string& name, const std::string& text, float x, float y,
                                      float width, float fontSize, engine::TextAlign align, bool bold) {
  auto* label = Child(gameObject(), name, x, y)->AddComponent<engine::Text>(text, fontSize);
  label->color = kInk;
  label->width = width;
  label->height = fontSize * 1.5f;
  label->align = align;
  label->bold = bold;
  return label;
}

engine::Image* ServicesScreen::AddImage(const std::string& name, const std::string& sprite, float x, float y,
                                        float size, engine::Color color) {
  auto* image = Child(gameObject(), name, x, y)->AddComponent<engine::Image>(sprite, size, size);
  image->color = color;
  // Pictures take no presses, so one laid over a button does not block it.
  image->raycastTarget = false;
  return image;
}

}  // namespace services

namespace services {

void ServicesScreen::AddBar(const std::string& name, float y, float width, float fraction) {
  constexpr float kHeight = 0.24f;
  // AddImage makes a square of the bar's height; its width is then stretched to form the track.
  AddImage(name, "rounded", 0, y, kHeight, kBarTrack)->width = width;
  const float filled = width * std::clamp(fraction, 0.0f, 1.0f);
  if (filled <= 0) return;
  // Images are placed by their centre, so the fill is shifted to start at the track's left end.
  // With width 4 and fraction 0.25, filled is 1 and the centre is -2 + 0.5 = -1.5, covering -2 to
  // -1.
  engine::Image* fill = AddImage(name + "Fill", "rounded", -width / 2 + filled / 2, y, kHeight, kBarFill);
  fill->width = filled;
}

}  // namespace services
