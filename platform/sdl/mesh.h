// Coloured triangles in a sprite's local units, and the few shapes the
// procedural pictures are made of. Convex fills and strokes get a fringe
// about one pixel wide that fades to transparent, so edges look smooth
// without multisampling.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"

namespace platform_sdl {

struct Point {
  float x = 0, y = 0;
};

struct MeshVertex {
  float x = 0, y = 0;
  engine::Color color;
};

// Colour of a fill at a local point (gradients, highlights).
using Shade = std::function<engine::Color(float x, float y)>;

class Mesh {
 public:
  // pixelsPerUnit: how many pixels one local unit covers on screen; it sets
  // the fringe width and how finely curves are cut.
  explicit Mesh(float pixelsPerUnit = 100) : pixelsPerUnit_(pixelsPerUnit > 0.01f ? pixelsPerUnit : 0.01f) {}

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  // Parts overlap, so a translucent copy must be drawn offscreen first.
  bool layered = false;

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Segments for a quarter circle of this radius (local units).
  int QuarterSegments(float radius) const;

  // Fill a convex polygon (either winding).
  void FillConvex(std::vector<Point> outline, const Shade& shade);
  void FillConvex(std::vector<Point> outline, engine::Color color);
  // A line of the given thickness along a closed path, mitred at corners.
  void StrokeClosed(const std::vector<Point>& path, float thickness, engine::Color color);

  // Outlines of convex shapes, counter-clockwise.
  std::vector<Point> Ellipse(float cx, float cy, float rx, float ry) const;
  std::vector<Point> RoundedRect(float cx, float cy, float w, float h, float radius) const;
  // A stadium around the segment from (x0, y0) to (x1, y1).
  std::vector<Point> Capsule(float x0, float y0, float x1, float y1, float radius) const;

 private:
  int AddVertex(Point p, engine::Color c);
  void Fringe(const std::vector<Point>& ring, const std::vector<engine::Color>& colors, const std::vector<int>& ids,
              float side);
  float pixelsPerUnit_;
};

// A five-pointed star filling a w x h box, points up (not convex: fill it
// with FillStar).
void FillStar(Mesh& mesh, float w, float h, float innerRatio, const Shade& shade);

engine::Color Mix(engine::Color a, engine::Color b, float t);
engine::Color Multiply(engine::Color a, engine::Color tint);
engine::Color WithAlpha(engine::Color c, float a);

}  // namespace platform_sdl
