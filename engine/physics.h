// 2D colliders: boxes that follow their object's transform, the ray cast that
// picks the top-most collider under a point, and trigger contacts.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(float w, float h) : width(w), height(h) {}
  float width = 1, height = 1;  // local units, before the transform's scale
  Vec3 offset{};
  bool isTrigger = false;
  // False makes the collider transparent to presses (a press passes through).
  bool raycastTarget = true;

  // Return true if the world point lies inside the rotated, scaled box.
  bool OverlapPoint(const Vec3& worldPoint) const;
  // The four corners in world space.
  std::vector<Vec3> WorldCorners() const;
  void OnDestroy() override;
};

class Physics2D {
 public:
  // The top-most (last drawn) active collider under the point that catches
  // presses, or nullptr.
  static BoxCollider2D* Raycast(World& world, const Vec3& worldPoint);
  // Every active collider under the point that catches presses, top-most first.
  static std::vector<BoxCollider2D*> RaycastAll(World& world, const Vec3& worldPoint);
  // Report trigger contacts that began or ended since the last call.
  static void UpdateTriggers(World& world);
  // Return true if two colliders overlap.
  static bool Overlap(const BoxCollider2D& a, const BoxCollider2D& b);
};

}  // namespace engine
