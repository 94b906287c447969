/*
 * Builds indexed triangles for fills and strokes. Ellipse, RoundedRect and Capsule cut curves into
 * points; FillConvex and StrokeClosed drop repeated points, turn the outline counter-clockwise,
 * append the body and then call Fringe for the edges. Orientation matters because edge normals are
 * derived from the direction of travel. Shapes are only ever appended, so one mesh can hold
 * several, and indices must count from the vertices already there. FillStar does the same by hand
 * for its concave outline.
 */
#include "platform/sdl/mesh.h"

#include <algorithm>
#include <cmath>

namespace platform_sdl {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// The shoelace sum: positive for a counter-clockwise ring with y up. The square (0,0), (1,0),
// (1,1), (0,1) gives +1, and the same points reversed give -1.
float SignedArea(const std::vector<Point>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

Point Normalized(float x, float y) {
  const float len = std::hypot(x, y);
  // A zero-length edge yields a zero vector instead of a division by zero.
  return len > 1e-9f ? Point{x / len, y / len} : Point{0, 0};
}

// Outward offset direction at each vertex of a counter-clockwise ring,
// scaled so both neighbouring edges move by one unit (mitre, capped).
std::vector<Point> MiterOffsets(const std::vector<Point>& ring) {
  const size_t n = ring.size();
  std::vector<Point> edgeNormals(n);
  for (size_t i = 0; i < n; ++i) {
    const Point& a = ring[i];
    const Point& b = ring[(i + 1) % n];
    // The edge direction turned right by 90 degrees: a bottom edge running along (1,0) gets
    // (0,-1), which points out of a counter-clockwise ring.
    edgeNormals[i] = Normalized(b.y - a.y, -(b.x - a.x));
  }
  std::vector<Point> out(n);
  for (size_t i = 0; i < n; ++i) {
    const Point& prev = edgeNormals[(i + n - 1) % n];
    const Point& next = edgeNormals[i];
    Point m = Normalized(prev.x + next.x, prev.y + next.y);
    const float cosHalf = m.x * next.x + m.y * next.y;
    // At a square corner with normals (0,-1) and (1,0), cosHalf is 0.707 and the scale 1.414,
    // giving the offset (1,-1), one unit from both edges. The floor of 0.35 limits a sharp spike
    // to about 2.86 units.
    const float scale = 1.0f / std::max(cosHalf, 0.35f);
    out[i] = {m.x * scale, m.y * scale};
  }
  return out;
}

// Repeated neighbours, such as RoundedRect makes when the radius is half a side, would leave edges
// without a normal and skew the mitres beside them. The ring is closed, so the last point is
// compared with the first as well.
void DropRepeats(std::vector<Point>& ring) {
  std::vector<Point> kept;
  for (const Point& p : ring)
    if (kept.empty() || std::hypot(p.x - kept.back().x, p.y - kept.back().y) > 1e-6f) kept.push_back(p);
  while (kept.size() > 1 && std::hypot(kept.front().x - kept.back().x, kept.front().y - kept.back().y) <= 1e-6f)
    kept.pop_back();
  ring = std::move(kept);
}

// Both ends are included, so this adds segments + 1 points; segments must be above zero because it
// divides the sweep. A rising angle runs counter-clockwise.
void AppendArc(std::vector<Point>& out, float cx, float cy, float rx, float ry, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}

}  // namespace

// t is not clamped here, so a value outside 0 to 1 overshoots the two colours.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
engine::Color Multiply(engine::Color a, engine::Color tint) {
  return {a.r * tint.r, a.g * tint.g, a.b * tint.b, a.a * tint.a};
}
engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

int Mesh::QuarterSegments(float radius) const {
  const float pixels = radius * pixelsPerUnit_;
  // About one segment per four pixels of arc: a radius of 20 pixels has a quarter arc of 31.4,
  // hence 8 segments. The upper limit of 16 is reached at a radius of about 38 pixels.
  return std::clamp(static_cast<int>(std::ceil(pixels * kPi / 2 / 4)), 2, 16);
}

int Mesh::AddVertex(Point p, engine::Color c) {
  vertices.push_back({p.x, p.y, c});
  return static_cast<int>(vertices.size()) - 1;
}

// ids must name the vertices already added for ring, in the same order. Reusing them leaves no
// seam between body and fringe, and the new vertices keep the colour with zero alpha, so only the
// opacity fades.
void Mesh::Fringe(const std::vector<Point>& ring, const std::vector<engine::Color>& colors, const std::vector<int>& ids,
                  float side) {
  const float width = side / pixelsPerUnit_;
  const std::vector<Point> offsets = MiterOffsets(ring);
  const size_t n = ring.size();
  std::vector<int> outer(n);
  for (size_t i = 0; i < n; ++i)
    outer[i] = AddVertex({ring[i].x + offsets[i].x * width, ring[i].y + offsets[i].y * width}, WithAlpha(colors[i], 0));
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    indices.insert(indices.end(), {ids[i], ids[j], outer[j], ids[i], outer[j], outer[i]});
  }
}

// A fan around the average of the points, which lies inside a convex outline. shade is sampled
// only at that centre and on the outline; the triangles interpolate between. A square becomes 9
// vertices and 36 indices, fringe included. Fewer than three distinct points add nothing.
void Mesh::FillConvex(std::vector<Point> outline, const Shade& shade) {
  DropRepeats(outline);
  if (outline.size() < 3) return;
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  Point centre{0, 0};
  for (const Point& p : outline) centre = {centre.x + p.x, centre.y + p.y};
  centre = {centre.x / outline.size(), centre.y / outline.size()};
  const int c = AddVertex(centre, shade(centre.x, centre.y));
  std::vector<int> ids;
  std::vector<engine::Color> colors;
  for (const Point& p : outline) {
    colors.push_back(shade(p.x, p.y));
    ids.push_back(AddVertex(p, colors.back()));
  }
  for (size_t i = 0; i < ids.size(); ++i) indices.insert(indices.end(), {c, ids[i], ids[(i + 1) % ids.size()]});
  Fringe(outline, colors, ids, 1.0f);
}

void Mesh::FillConvex(std::vector<Point> outline, engine::Color color) {
  FillConvex(std::move(outline), [color](float, float) { return color; });
}

void Mesh::StrokeClosed(const std::vector<Point>& input, float thickness, engine::Color color) {
  std::vector<Point> path = input;
  DropRepeats(path);
  if (path.size() < 3) return;
  if (SignedArea(path) < 0) std::reverse(path.begin(), path.end());
  // Keep the line at least about a pixel wide so it never vanishes.
  const float half = std::max(thickness, 1.0f / pixelsPerUnit_) / 2;
  const std::vector<Point> offsets = MiterOffsets(path);
  const size_t n = path.size();
  std::vector<Point> outerRing(n), innerRing(n);
  std::vector<int> outerIds(n), innerIds(n);
  for (size_t i = 0; i < n; ++i) {
    // The path runs along the middle of the line, so half the thickness goes to either side. At
    // 100 pixels per unit, a thickness of 0.004 is raised to 0.01 and half is 0.005.
    outerRing[i] = {path[i].x + offsets[i].x * half, path[i].y + offsets[i].y * half};
    innerRing[i] = {path[i].x - offsets[i].x * half, path[i].y - offsets[i].y * half};
    outerIds[i] = AddVertex(outerRing[i], color);
    innerIds[i] = AddVertex(innerRing[i], color);
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    indices.insert(indices.end(), {innerIds[i], outerIds[i], outerIds[j], innerIds[i], outerIds[j], innerIds[j]});
  }
  const std::vector<engine::Color> colors(n, color);
  Fringe(outerRing, colors, outerIds, 1.0f);
  // The inner edge: walk it reversed so its "outside" faces the hole.
  std::vector<Point> innerReversed(innerRing.rbegin(), innerRing.rend());
  std::vector<int> innerIdsReversed(innerIds.rbegin(), innerIds.rend());
  Fringe(innerReversed, colors, innerIdsReversed, -1.0f);
}

std::vector<Point> Mesh::Ellipse(float cx, float cy, float rx, float ry) const {
  const int segments = 4 * QuarterSegments(std::max(rx, ry));
  std::vector<Point> out;
  // The ring closes by itself, so the arc stops one step short of the full turn: with 16 segments
  // it takes 15 steps and ends at 337.5 degrees. A point at 360 would repeat the first.
  AppendArc(out, cx, cy, rx, ry, 0, 2 * kPi * (segments - 1) / segments, segments - 1);
  return out;
}

std::vector<Point> Mesh::RoundedRect(float cx, float cy, float w, float h, float radius) const {
  // A radius beyond half the shorter side is cut to it, which rounds that side completely; a
  // negative one becomes zero and gives the plain rectangle below.
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  const float hx = w / 2 - radius, hy = h / 2 - radius;
  std::vector<Point> out;
  if (radius <= 0) return {{cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}, {cx + w / 2, cy + h / 2}, {cx - w / 2, cy + h / 2}};
  const int seg = QuarterSegments(radius);
  // Four corner arcs, counter-clockwise from the bottom right; the straight sides are simply the
  // gaps between one arc's end and the next one's start.
  AppendArc(out, cx + hx, cy - hy, radius, radius, -kPi / 2, 0, seg);
  AppendArc(out, cx + hx, cy + hy, radius, radius, 0, kPi / 2, seg);
  AppendArc(out, cx - hx, cy + hy, radius, radius, kPi / 2, kPi, seg);
  AppendArc(out, cx - hx, cy - hy, radius, radius, kPi, 3 * kPi / 2, seg);
  return out;
}

// Two half circles, the first around the far end. When both ends coincide, atan2 gives 0 and the
// halves join into a full circle.
std::vector<Point> Mesh::Capsule(float x0, float y0, float x1, float y1, float radius) const {
  const float dir = std::atan2(y1 - y0, x1 - x0);
  const int seg = 2 * QuarterSegments(radius);
  std::vector<Point> out;
  AppendArc(out, x1, y1, radius, radius, dir - kPi / 2, dir + kPi / 2, seg);
  AppendArc(out, x0, y0, radius, radius, dir + kPi / 2, dir + 3 * kPi / 2, seg);
  return out;
}

void FillStar(Mesh& mesh, float w, float h, float innerRatio, const Shade& shade) {
  // Five kites around the centre: each is convex, so each fills on its own
  // and their shared edges meet exactly.
  std::vector<Point> ring;
  // Even steps are the tips and odd ones the notches, 36 degrees apart from the top. Everything
  // sits 4% of h lower, so the top tip is at 0.46 h and the lowest two at about -0.44 h.
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + i * kPi / 5;
    const float r = (i % 2 == 0) ? 1.0f : innerRatio;
    ring.push_back({std::cos(a) * r * w / 2, std::sin(a) * r * h / 2 - h * 0.04f});
  }
  // One fan from the centre keeps the fill seamless; the fringe follows the
  // concave rim, so it is added per edge rather than by FillConvex.
  const int c = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({0, -h * 0.04f, shade(0, -h * 0.04f)});
  for (const Point& p : ring) mesh.vertices.push_back({p.x, p.y, shade(p.x, p.y)});
  // Ring point i is vertex c + 1 + i, and the modulo joins the last one to the first.
  for (int i = 0; i < 10; ++i) mesh.indices.insert(mesh.indices.end(), {c, c + 1 + i, c + 1 + (i + 1) % 10});
  const float fringe = 1.0f / mesh.pixelsPerUnit();
  for (int i = 0; i < 10; ++i) {
    const Point a = ring[i], b = ring[(i + 1) % 10];
    const Point n = Normalized(b.y - a.y, -(b.x - a.x));
    const int ia = c + 1 + i, ib = c + 1 + (i + 1) % 10;
    const int oa = static_cast<int>(mesh.vertices.size());
    // Each edge gets its own outer pair, moved along that edge's normal: oa belongs to a, oa + 1
    // to b.
    mesh.vertices.push_back({a.x + n.x * fringe, a.y + n.y * fringe, WithAlpha(mesh.vertices[ia].color, 0)});
    mesh.vertices.push_back({b.x + n.x * fringe, b.y + n.y * fringe, WithAlpha(mesh.vertices[ib].color, 0)});
    mesh.indices.insert(mesh.indices.end(), {ia, ib, oa + 1, ia, oa + 1, oa});
  }
}

}  // namespace platform_sdl
