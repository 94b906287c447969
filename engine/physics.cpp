/*
 * Answers two questions about box colliders: which ones lie under a point, and which pairs touch.
 * Point queries work in the box's local space and sort their hits by what is drawn on top. Touch
 * tests compare world corners, and UpdateTriggers sets the pairs found now against those stored by
 * its last call for the same world, telling components only about the differences.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

using Pair = std::pair<const BoxCollider2D*, const BoxCollider2D*>;

std::map<const World*, std::set<Pair>>& Contacts() {
  static std::map<const World*, std::set<Pair>> contacts;
  return contacts;
}

// Separating axis test: two convex shapes are apart exactly when their projections on some edge
// normal leave a gap. Normals need no unit length, as both shapes are scaled alike. Both lists
// must hold four corners in order around the box.
bool Separated(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  for (const auto* poly : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec3 p = (*poly)[i], q = (*poly)[(i + 1) % 4];
      const float nx = -(q.y - p.y), ny = q.x - p.x;
      auto project = [&](const std::vector<Vec3>& pts, float& lo, float& hi) {
        lo = hi = pts[0].x * nx + pts[0].y * ny;
        for (auto& v : pts) {
          const float d = v.x * nx + v.y * ny;
          lo = std::min(lo, d);
          hi = std::max(hi, d);
        }
      };
      float alo, ahi, blo, bhi;
      project(a, alo, ahi);
      project(b, blo, bhi);
      // Strict comparison makes touching edges overlap: spans -0.5 to 0.5 and 0.5 to 1.5 leave no
      // gap.
      if (ahi < blo || bhi < alo) return true;
    }
  }
  return false;
}

}  // namespace

int SortingOrderOf(const GameObject* go) {
  if (auto* s = go->GetComponent<SpriteRenderer>()) return s->sortingOrder;
  if (auto* canvas = go->GetComponentInParent<Canvas>()) return canvas->sortingOrder;
  // With neither sprite nor canvas a box ranks at 0, behind a sprite at 1.
  return 0;
}

bool BoxCollider2D::OverlapPoint(const Vec3& worldPoint) const {
  // Going to local space undoes rotation and scale, leaving a plain range check with edges
  // included: width 2 and offset 1 accept local x from 0 to 2.
  const Vec3 local = transform().InverseTransformPoint(worldPoint);
  return std::fabs(local.x - offset.x) <= width / 2 && std::fabs(local.y - offset.y) <= height / 2;
}

std::vector<Vec3> BoxCollider2D::WorldCorners() const {
  const Affine2 m = transform().WorldMatrix();
  const float hw = width / 2, hh = height / 2;
  // Corners go around the box, because Separated takes each neighbouring two as an edge.
  return {m.Apply({offset.x - hw, offset.y - hh}), m.Apply({offset.x + hw, offset.y - hh}),
          m.Apply({offset.x + hw, offset.y + hh}), m.Apply({offset.x - hw, offset.y + hh})};
}

void BoxCollider2D::OnDestroy() {
  // Stored pairs hold raw pointers, so a destroyed box must leave them; its contacts then end
  // without an exit call.
  for (auto& [world, pairs] : Contacts())
    for (auto it = pairs.begin(); it != pairs.end();)
      it = (it->first == this || it->second == this) ? pairs.erase(it) : std::next(it);
}

std::vector<BoxCollider2D*> Physics2D::RaycastAll(World& world, const Vec3& worldPoint) {
  struct Hit {
    BoxCollider2D* collider;
    int sorting;
    size_t order;
  };
  std::vector<Hit> hits;
  const std::vector<GameObject*> order = world.DrawOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    GameObject* go = order[i];
    if (!go->activeInHierarchy()) continue;
    auto* box = go->GetComponent<BoxCollider2D>();
    if (!box || !box->enabled || !box->raycastTarget || box->isTrigger) continue;
    if (box->OverlapPoint(worldPoint)) hits.push_back({box, SortingOrderOf(go), i});
  }
  // The draw index breaks ties, later first: hits with (sorting, index) of (1, 7), (1, 9) and (0,
  // 12) come out as 9, 7, 12.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.sorting != b.sorting ? a.sorting > b.sorting : a.order > b.order;
  });
  std::vector<BoxCollider2D*> out;
  for (auto& h : hits) out.push_back(h.collider);
  return out;
}

BoxCollider2D* Physics2D::Raycast(World& world, const Vec3& worldPoint) {
  auto all = RaycastAll(world, worldPoint);
  return all.empty() ? nullptr : all.front();
}

bool Physics2D::Overlap(const BoxCollider2D& a, const BoxCollider2D& b) {
  return !Separated(a.WorldCorners(), b.WorldCorners());
}

void Physics2D::UpdateTriggers(World& world) {
  std::vector<BoxCollider2D*> boxes;
  // A box disabled while touching drops out here, so its stored contacts end with an exit.
  for (BoxCollider2D* box : world.FindObjectsOfType<BoxCollider2D>())
    if (box->enabled) boxes.push_back(box);
  std::set<Pair> now;
  // At least one of the two must be a trigger. The lower address goes first, so the same two boxes
  // give the same key on every call.
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if ((boxes[i]->isTrigger || boxes[j]->isTrigger) && Overlap(*boxes[i], *boxes[j]))
        now.insert(boxes[i] < boxes[j] ? Pair{boxes[i], boxes[j]} : Pair{boxes[j], boxes[i]});
  std::set<Pair>& before = Contacts()[&world];
  auto tell = [&](const Pair& p, bool enter) {
    auto* a = const_cast<BoxCollider2D*>(p.first);
    auto* b = const_cast<BoxCollider2D*>(p.second);
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
      // Checked for each side, since a callback for the first may have destroyed the second.
      if (!world.IsAlive(self)) continue;
      for (auto& c : self->gameObject()->components()) {
        if (enter) c->OnTriggerEnter2D(other);
        else c->OnTriggerExit2D(other);
      }
    }
  };
  for (const Pair& p : now)
    if (!before.count(p)) tell(p, true);
  for (const Pair& p : before)
    if (!now.count(p) && world.IsAlive(p.first) && world.IsAlive(p.second)) tell(p, false);
  // Replaced only after both loops, which need the old set to tell new contacts from ended ones.
  before = std::move(now);
}

}  // namespace engine
