#include "engine/focus.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

// Centres closer than this in height read as one row.
constexpr float kRowTolerance = 0.25f;
// A centre must lie at least this far in a direction to count as lying that way.
constexpr float kAhead = 0.05f;

bool IsWithin(const GameObject* hit, const GameObject* ancestor) {
  for (const Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

bool OnScreen(const Vec3& p) {
  return std::fabs(p.x) <= Camera::kWidth / 2 && std::fabs(p.y) <= Camera::kHeight / 2;
}

Rect ColliderRect(const BoxCollider2D& box) {
  const std::vector<Vec3> corners = box.WorldCorners();
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const Vec3& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

// The scroll list whose content holds go, with the window it shows.
struct ListPlace {
  ScrollList* list = nullptr;
  Rect window;
};

ListPlace ListOf(const GameObject* go) {
  for (const Transform* t = go->transform.parent(); t; t = t->parent()) {
    auto* list = t->gameObject()->GetComponent<ScrollList>();
    if (!list || !list->content || !IsWithin(go, list->content->gameObject())) continue;
    auto* window = t->gameObject()->GetComponent<Graphic>();
    if (!window) return {};
    return {list, window->WorldRect()};
  }
  return {};
}

// The point of the window nearest to p, a little inside it (what frames a window often
// starts exactly at its edge).
Vec3 Clamp(const Vec3& p, const Rect& r) {
  const float inX = std::min(0.1f, r.w / 4), inY = std::min(0.1f, r.h / 4);
  return {std::clamp(p.x, r.cx - r.w / 2 + inX, r.cx + r.w / 2 - inX),
          std::clamp(p.y, r.cy - r.h / 2 + inY, r.cy + r.h / 2 - inY), 0};
}

// How a rect lies from the focused one along a direction (dx, dy), one of the four axes.
struct Lie {
  bool ahead = false;  // its centre lies that way
  bool inBeam = false;  // the two overlap across the direction
  float nearGap = 0;    // from the focused rect's leading edge to its near edge (0 when they overlap)
  float farGap = 0;     // ... to its far edge
  float side = 0;       // centre offset across the direction
  float along = 0;      // centre offset along the direction
};

Lie LieOf(const Rect& from, const Rect& to, float dx, float dy) {
  Lie l;
  const float vx = to.cx - from.cx, vy = to.cy - from.cy;
  l.ahead = vx * dx + vy * dy > kAhead;
  l.side = std::fabs(vx * dy - vy * dx);
  const bool horizontal = dx != 0;
  const float fromHalf = horizontal ? from.w / 2 : from.h / 2, toHalf = horizontal ? to.w / 2 : to.h / 2;
  const float along = horizontal ? vx * dx : vy * dy;
  l.along = along;
  l.nearGap = std::max(0.0f, along - fromHalf - toHalf);
  l.farGap = along - fromHalf + toHalf;
  const float halfAcross = horizontal ? (from.h + to.h) / 2 : (from.w + to.w) / 2;
  l.inBeam = l.side < halfAcross;
  return l;
}

// Return true if a is a better next focus than b. One in the beam wins over one out of it;
// going up or down only while it is not wholly farther than the other. Otherwise the gap
// counts far more than the distance between the centres (of a match and the two slots that
// touch its end, the one straight on).
bool Better(const Lie& a, const Lie& b, bool vertical) {
  if (a.inBeam != b.inBeam) {
    const Lie& beam = a.inBeam ? a : b;
    const Lie& other = a.inBeam ? b : a;
    if (!vertical || beam.nearGap < other.farGap) return a.inBeam;
  }
  auto score = [](const Lie& l) { return 13 * l.nearGap * l.nearGap + l.side * l.side + l.along * l.along; };
  return score(a) < score(b) - 1e-4f;
}

}  // namespace

std::vector<int> ReadingOrder(const std::vector<Rect>& rects) {
  std::vector<int> byHeight(rects.size());
  std::iota(byHeight.begin(), byHeight.end(), 0);
  std::stable_sort(byHeight.begin(), byHeight.end(), [&](int a, int b) { return rects[a].cy > rects[b].cy; });
  std::vector<int> order;
  for (std::size_t start = 0; start < byHeight.size();) {
    std::size_t end = start + 1;
    while (end < byHeight.size() && rects[byHeight[start]].cy - rects[byHeight[end]].cy <= kRowTolerance) ++end;
    std::vector<int> row(byHeight.begin() + static_cast<long>(start), byHeight.begin() + static_cast<long>(end));
    std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return rects[a].cx < rects[b].cx; });
    order.insert(order.end(), row.begin(), row.end());
    start = end;
  }
  return order;
}

int NextFocus(const std::vector<Rect>& rects, int from, FocusMove move, const std::vector<std::string>& groups) {
  if (rects.empty()) return -1;
  const std::vector<int> order = ReadingOrder(rects);
  if (from < 0 || from >= static_cast<int>(rects.size())) return order.front();
  if (move == FocusMove::Next || move == FocusMove::Previous) {
    const auto at = static_cast<int>(std::find(order.begin(), order.end(), from) - order.begin());
    const int n = static_cast<int>(order.size());
    return order[(at + (move == FocusMove::Next ? 1 : n - 1)) % n];
  }
  const float dx = move == FocusMove::Right ? 1.0f : move == FocusMove::Left ? -1.0f : 0.0f;
  const float dy = move == FocusMove::Up ? 1.0f : move == FocusMove::Down ? -1.0f : 0.0f;
  auto groupOf = [&](int i) { return static_cast<std::size_t>(i) < groups.size() ? groups[i] : std::string(); };
  // First the focused rect's own group, then the others that lie clearly that way.
  for (const bool ownGroup : {true, false}) {
    int best = -1;
    Lie bestLie;
    // Reading order breaks ties: the upper, then the left one of two alike.
    for (int i : order) {
      if (i == from || (groupOf(i) == groupOf(from)) != ownGroup) continue;
      const Lie lie = LieOf(rects[from], rects[i], dx, dy);
      if (!lie.ahead || (!ownGroup && 3 * lie.side > lie.along)) continue;
      if (best < 0 || Better(lie, bestLie, dy != 0)) {
        best = i;
        bestLie = lie;
      }
    }
    if (best >= 0) return best;
  }
  return -1;
}

Rect FocusRectOf(const GameObject* go) {
  if (!go->GetComponent<Button>())
    if (auto* box = go->GetComponent<BoxCollider2D>(); box && go->GetComponent<Focusable>()) return ColliderRect(*box);
  if (auto* g = go->GetComponent<Graphic>(); g && g->raycastTarget) return g->WorldRect();
  for (Transform* child : go->transform.children()) {
    const GameObject* c = child->gameObject();
    if (!c->activeInHierarchy()) continue;
    if (auto* g = c->GetComponent<Graphic>(); g && g->raycastTarget && g->enabled) return g->WorldRect();
  }
  const Vec3 p = go->transform.position();
  return {p.x, p.y, 0, 0};
}

std::vector<FocusCandidate> FocusCandidates(const World& world) {
  std::vector<FocusCandidate> out;
  for (GameObject* go : world.DrawOrder()) {
    if (!go->activeInHierarchy()) continue;
    if (auto* button = go->GetComponent<Button>()) {
      if (!button->enabled || !button->interactable) continue;
    } else if (auto* mark = go->GetComponent<Focusable>(); mark && mark->enabled) {
      auto* box = go->GetComponent<BoxCollider2D>();
      if (!box || !box->enabled || !box->raycastTarget) continue;
    } else {
      continue;
    }
    FocusCandidate c;
    c.object = go;
    c.rect = FocusRectOf(go);
    c.pressPoint = {c.rect.cx, c.rect.cy, 0};
    c.isDefault = go->GetComponent<DefaultFocus>() != nullptr;
    for (const Transform* t = &go->transform; t; t = t->parent())
      if (auto* group = t->gameObject()->GetComponent<FocusGroup>()) {
        c.group = group->name;
        break;
      }
    // An item of a scroll list counts where it would be reached once scrolled to: the press
    // is tried at the nearest point of the list's window.
    const ListPlace place = ListOf(go);
    const Vec3 probe = place.list ? Clamp(c.pressPoint, place.window) : c.pressPoint;
    if (!OnScreen(probe)) continue;
    const GameObject* hit = world.input.HitTest(probe);
    if (!IsWithin(hit, place.list ? place.list->gameObject() : go)) continue;
    out.push_back(c);
  }
  return out;
}

void ScrollIntoView(const GameObject* go) {
  const ListPlace place = ListOf(go);
  if (!place.list) return;
  const Rect item = FocusRectOf(go);
  const float top = item.cy + item.h / 2, bottom = item.cy - item.h / 2;
  const float windowTop = place.window.cy + place.window.h / 2;
  const float windowBottom = place.window.cy - place.window.h / 2;
  // Scrolling by a positive amount moves the content up.
  if (bottom < windowBottom) place.list->ScrollBy(windowBottom - bottom);
  else if (top > windowTop) place.list->ScrollBy(windowTop - top);
}

}  // namespace engine
