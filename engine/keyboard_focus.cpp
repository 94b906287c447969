#include "engine/keyboard_focus.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr std::pair<const char*, FocusMove> kMoveKeys[] = {
    {"right", FocusMove::Right}, {"left", FocusMove::Left}, {"up", FocusMove::Up},
    {"down", FocusMove::Down},   {"tab", FocusMove::Next},  {"shift+tab", FocusMove::Previous},
};
constexpr const char* kPressKeys[] = {"return", "space", "keypad enter"};

// The ring: a dark band outside a bright one, so it shows on dark tables and light panels.
constexpr float kGap = 0.05f;
constexpr float kBright = 0.06f, kDark = 0.05f;
constexpr Color kBrightColor{1.0f, 0.84f, 0.18f, 1};
constexpr Color kDarkColor{0.05f, 0.07f, 0.09f, 0.9f};

// At most this many covered things are remembered.
constexpr std::size_t kCoveredDepth = 8;

}  // namespace

KeyboardFocus* KeyboardFocus::Create(World& world) {
  GameObject* go = world.CreateObject("KeyboardFocus");
  go->AddComponent<Canvas>(kSortingOrder);
  return go->AddComponent<KeyboardFocus>();
}

void KeyboardFocus::Awake() {
  GameObject* ring = world().CreateObject("FocusRing", &transform());
  for (int i = 0; i < 8; ++i) {
    auto* bar = world().CreateObject("FocusBar" + std::to_string(i), &ring->transform)->AddComponent<Image>("rect", 0, 0);
    bar->color = i < 4 ? kDarkColor : kBrightColor;
    bar->raycastTarget = false;  // the ring never takes a press
    bars_.push_back(bar);
  }
  ring->SetActive(false);
}

bool KeyboardFocus::Alive(const Held& h) const { return world().IsAlive(h.object) && h.object->id() == h.id; }

const FocusCandidate* KeyboardFocus::Find(const std::vector<FocusCandidate>& candidates, const Held& h) const {
  if (!Alive(h)) return nullptr;
  for (const FocusCandidate& c : candidates)
    if (c.object == h.object) return &c;
  return nullptr;
}

GameObject* KeyboardFocus::focused() const { return Alive(focused_) ? focused_.object : nullptr; }

bool KeyboardFocus::ringShown() const {
  const Transform* ring = transform().childCount() ? transform().GetChild(0) : nullptr;
  return ring && ring->gameObject()->activeSelf();
}

void KeyboardFocus::Update() {
  Input& input = world().input;
  bool keyDown = false;
  for (const auto& [key, move] : kMoveKeys) keyDown = keyDown || input.GetKeyDown(key);
  for (const char* key : kPressKeys) keyDown = keyDown || input.GetKeyDown(key);
  // Nothing to do for a player who has not used the keys yet.
  if (!used_ && !keyDown) return;
  const std::vector<FocusCandidate> candidates = FocusCandidates(world());
  Follow(candidates);
  // Keys may have opened, closed or moved things: look again before drawing.
  DrawRing(HandleKeys(candidates) ? FocusCandidates(world()) : candidates);
}

void KeyboardFocus::Follow(const std::vector<FocusCandidate>& candidates) {
  const double now = world().clock.time();
  if (focused_.object && !Alive(focused_)) {
    focused_ = {};
    if (settleAt_ < 0) settleAt_ = now;
  } else if (focused_.object && !Find(candidates, focused_)) {
    covered_.push_back(focused_);
    if (covered_.size() > kCoveredDepth) covered_.erase(covered_.begin());
    focused_ = {};
    // A dialog opened over the ring: its default button takes it.
    if (const FocusCandidate* preset = DefaultOf(candidates)) {
      Focus(*preset);
      return;
    }
  }
  if (focused_.object) return;
  // After a press that made its piece go, the ring settles near it instead.
  for (auto it = covered_.rbegin(); settleAt_ < 0 && it != covered_.rend(); ++it) {
    if (const FocusCandidate* back = Find(candidates, *it)) {
      covered_.erase(std::prev(it.base()), covered_.end());
      Focus(*back);
      return;
    }
  }
  if (settleAt_ < 0 || now < settleAt_) return;
  // Nothing to settle on (the press solved the stage and the shade came): the ring starts
  // afresh with the next key.
  if (candidates.empty()) {
    settleAt_ = -1;
    return;
  }
  const FocusCandidate* nearest = nullptr;
  float best = 0;
  for (const FocusCandidate& c : candidates) {
    const float d = std::hypot(c.rect.cx - anchor_.x, c.rect.cy - anchor_.y);
    if (!nearest || d < best) {
      nearest = &c;
      best = d;
    }
  }
  Focus(*nearest);
}

bool KeyboardFocus::HandleKeys(const std::vector<FocusCandidate>& candidates) {
  Input& input = world().input;
  bool handled = false;
  for (const auto& [key, move] : kMoveKeys) {
    if (!input.TakeKeyDown(key)) continue;
    used_ = handled = true;
    if (candidates.empty()) continue;
    // A key while the ring looks for its new place puts it there at once.
    if (!focused_.object && settleAt_ >= 0) {
      settleAt_ = world().clock.time();
      Follow(candidates);
      continue;
    }
    std::vector<Rect> rects;
    std::vector<std::string> groups;
    int from = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      rects.push_back(candidates[i].rect);
      groups.push_back(candidates[i].group);
      if (candidates[i].object == focused_.object) from = static_cast<int>(i);
    }
    if (const int next = NextFocus(rects, from, move, groups); next >= 0) Focus(candidates[next]);
  }
  // Enter with nothing in the ring presses the open dialog's default button.
  const FocusCandidate* current = Find(candidates, focused_);
  if (!current) current = DefaultOf(candidates);
  for (const char* key : kPressKeys) {
    if (!current || !input.GetKeyDown(key)) continue;
    input.TakeKeyDown(key);
    Press(*current);
    return true;
  }
  return handled;
}

const FocusCandidate* KeyboardFocus::DefaultOf(const std::vector<FocusCandidate>& candidates) {
  for (const FocusCandidate& c : candidates)
    if (c.isDefault) return &c;
  return nullptr;
}

void KeyboardFocus::Focus(const FocusCandidate& c) {
  focused_ = {c.object, c.object->id()};
  settleAt_ = -1;
  ScrollIntoView(c.object);
  const Rect r = FocusRectOf(c.object);
  anchor_ = {r.cx, r.cy, 0};
}

void KeyboardFocus::Press(const FocusCandidate& c) {
  ScrollIntoView(c.object);
  const Rect r = FocusRectOf(c.object);
  anchor_ = {r.cx, r.cy, 0};
  GameObject* pressed = c.object;
  // A board piece may fly off when pressed: the ring lets it go and settles on what is
  // nearest once the flight is over. A button keeps the ring.
  if (!pressed->GetComponent<Button>()) {
    focused_ = {};
    settleAt_ = world().clock.time() + kSettleSeconds;
  }
  world().input.Tap(anchor_);
}

void KeyboardFocus::DrawRing(const std::vector<FocusCandidate>& candidates) {
  GameObject* ring = transform().GetChild(0)->gameObject();
  const bool show = used_ && Find(candidates, focused_);
  ring->SetActive(show);
  if (!show) return;
  const Rect r = FocusRectOf(focused_.object);
  // Both bands run along one line; the dark one is wider and drawn first, so it edges the
  // bright one on both sides.
  const float along = kGap + kDark + kBright / 2;
  const float halfW = r.w / 2 + along, halfH = r.h / 2 + along;
  for (int band = 0; band < 2; ++band) {
    const float thick = band == 0 ? kBright + 2 * kDark : kBright;
    const int first = band * 4;
    SetBar(first + 0, r.cx, r.cy + halfH, 2 * halfW + thick, thick);
    SetBar(first + 1, r.cx, r.cy - halfH, 2 * halfW + thick, thick);
    SetBar(first + 2, r.cx - halfW, r.cy, thick, 2 * halfH + thick);
    SetBar(first + 3, r.cx + halfW, r.cy, thick, 2 * halfH + thick);
  }
}

void KeyboardFocus::SetBar(int index, float cx, float cy, float w, float h) {
  Image* bar = bars_.at(static_cast<std::size_t>(index));
  bar->transform().localPosition = {cx, cy, 0};
  bar->width = w;
  bar->height = h;
}

}  // namespace engine
