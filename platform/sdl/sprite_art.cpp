#include "platform/sdl/sprite_art.h"

#include <algorithm>
#include <cmath>

namespace platform_sdl {
namespace {

using engine::Color;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Wood of the stick, from its lit edge to its shaded edge.
constexpr Color kWoodLight = Rgb(246, 222, 170);
constexpr Color kWood = Rgb(226, 186, 120);
constexpr Color kWoodShade = Rgb(176, 128, 70);
constexpr Color kHeadLight = Rgb(206, 92, 64);
constexpr Color kHead = Rgb(150, 46, 32);
constexpr Color kHeadShade = Rgb(92, 24, 16);
constexpr Color kEdge = Rgb(58, 34, 20);
constexpr Color kInk = Rgb(40, 40, 44);

// Proportions of a match, shared by the match and its outline: a narrow
// stick and an egg-shaped head a little wider than it.
struct MatchShape {
  float top, bottom;        // top and bottom y
  float stickHalf;          // half width of the stick
  float headRx, headRy;     // radii of the head
  float headY;              // centre of the head
  float stickRound;         // rounding of the stick's cut end

  MatchShape(float w, float h) {
    top = h / 2;
    bottom = -h / 2;
    headRx = w / 2;
    stickHalf = headRx * 0.64f;
    headRy = std::min(std::clamp(h * 0.07f, w * 0.62f, w * 0.95f), h / 2);
    headY = top - headRy;
    stickRound = stickHalf * 0.35f;
  }
};

Mesh Match(float w, float h, Color tint, float ppu) {
  Mesh m(ppu);
  m.layered = true;
  const MatchShape s(w, h);
  const float edge = std::max(s.headRx * 0.16f, 0.7f / ppu);
  const Color edgeColor = Multiply(kEdge, tint);
  const float stickY = (s.bottom + s.headY) / 2, stickLength = s.headY - s.bottom;

  // A dark rim first: the same parts, a little larger.
  m.FillConvex(m.Ellipse(0, s.headY, s.headRx + edge, s.headRy + edge), edgeColor);
  m.FillConvex(m.RoundedRect(0, stickY, 2 * (s.stickHalf + edge), stickLength + 2 * edge, s.stickRound + edge),
               edgeColor);

  // The stick, lit from the left.
  m.FillConvex(m.RoundedRect(0, stickY, 2 * s.stickHalf, stickLength, s.stickRound), [&](float x, float) {
    const float t = std::clamp(x / s.stickHalf, -1.0f, 1.0f);
    return Multiply(t < -0.3f ? Mix(kWood, kWoodLight, (-0.3f - t) / 0.7f) : Mix(kWood, kWoodShade, (t + 0.3f) / 1.3f),
                    tint);
  });
  // The head: darker towards its rim, a soft glint up on the left.
  m.FillConvex(m.Ellipse(0, s.headY, s.headRx, s.headRy), [&](float x, float y) {
    const float d = std::min(1.0f, std::hypot(x / s.headRx, (y - s.headY) / s.headRy));
    return Multiply(Mix(kHead, kHeadShade, d * d), tint);
  });
  const float glintX = -s.headRx * 0.35f, glintY = s.headY + s.headRy * 0.35f;
  const float glintRx = s.headRx * 0.3f, glintRy = s.headRy * 0.32f;
  m.FillConvex(m.Ellipse(glintX, glintY, glintRx, glintRy), [&](float x, float y) {
    const float d = std::min(1.0f, std::hypot((x - glintX) / glintRx, (y - glintY) / glintRy));
    return WithAlpha(Multiply(kHeadLight, tint), 0.85f * (1 - d));
  });
  return m;
}

// The outline of a match's silhouette: the stick, widening into the head.
Mesh MatchOutline(float w, float h, Color color, float ppu) {
  Mesh m(ppu);
  const MatchShape s(w, h);
  const float thickness = std::max(w * 0.1f, 1.2f / ppu);
  // Trace along the middle of the line, so the outside stays in the box.
  const float inset = thickness / 2;
  const float rx = s.headRx - inset, ry = s.headRy - inset, sh = s.stickHalf - inset, bottom = s.bottom + inset;
  const float r = std::max(s.stickRound - inset, 0.0f);
  constexpr float kPi = 3.14159265358979323846f;
  // Where the stick's sides meet the head's lower rim.
  const float join = -std::asin(std::clamp(std::sqrt(std::max(0.0f, 1 - (sh / rx) * (sh / rx))), 0.0f, 1.0f));

  std::vector<Point> path;
  auto arc = [&](float cx, float cy, float ax, float ay, float from, float to) {
    const int seg =
        std::max(2, static_cast<int>(std::ceil(m.QuarterSegments(std::max(ax, ay)) * std::fabs(to - from) / (kPi / 2))));
    for (int i = 0; i <= seg; ++i) {
      const float a = from + (to - from) * i / seg;
      path.push_back({cx + ax * std::cos(a), cy + ay * std::sin(a)});
    }
  };
  arc(sh - r, bottom + r, r, r, -kPi / 2, 0);
  arc(0, s.headY, rx, ry, join, kPi - join);
  arc(-sh + r, bottom + r, r, r, kPi, 3 * kPi / 2);
  m.StrokeClosed(path, thickness, color);
  return m;
}

Mesh Rounded(float w, float h, Color c, float ppu) {
  Mesh m(ppu);
  // Panels and buttons share one corner size; small pieces become pills.
  const float radius = std::min(std::min(w, h) * 0.3f, 0.22f);
  const Color top = Mix(c, WithAlpha({1, 1, 1, 1}, c.a), 0.08f);
  const Color bottom = Mix(c, WithAlpha({0, 0, 0, 1}, c.a), 0.1f);
  m.FillConvex(m.RoundedRect(0, 0, w, h, radius),
               [&](float, float y) { return Mix(bottom, top, std::clamp(y / h + 0.5f, 0.0f, 1.0f)); });
  return m;
}

Mesh Star(float w, float h, Color c, float ppu) {
  Mesh m(ppu);
  m.layered = true;
  const Color rim = Mix(c, WithAlpha({0, 0, 0, 1}, c.a), 0.35f);
  const Color glow = Mix(c, WithAlpha({1, 1, 1, 1}, c.a), 0.35f);
  FillStar(m, w, h, 0.45f, [&](float, float) { return rim; });
  FillStar(m, w * 0.8f, h * 0.8f, 0.45f, [&](float x, float y) {
    const float d = std::min(1.0f, std::hypot(x / (w * 0.4f), y / (h * 0.4f)));
    return Mix(glow, c, d);
  });
  return m;
}

Mesh Check(float w, float h, Color c, float ppu) {
  Mesh m(ppu);
  m.layered = true;
  const float t = std::min(w, h) * 0.09f;
  const Point a{-0.36f * w, 0.02f * h}, b{-0.1f * w, -0.3f * h}, d{0.38f * w, 0.32f * h};
  m.FillConvex(m.Capsule(a.x, a.y, b.x, b.y, t), c);
  m.FillConvex(m.Capsule(b.x, b.y, d.x, d.y, t), c);
  return m;
}

Mesh Arrow(float w, float h, Color c, float ppu) {
  Mesh m(ppu);
  const float neck = h / 2 - h * 0.45f;
  m.FillConvex({{-w * 0.18f, -h / 2}, {w * 0.18f, -h / 2}, {w * 0.18f, neck}, {-w * 0.18f, neck}}, c);
  m.FillConvex({{-w / 2, neck}, {w / 2, neck}, {0, h / 2}}, c);
  return m;
}

// The undo mark: an arrow head pointing left at the top, its shaft running right and turning
// down in a half circle, the way back drawn as a hook. Round parts stay round in any box.
Mesh Undo(float w, float h, Color c, float ppu) {
  Mesh m(ppu);
  m.layered = true;  // the pieces overlap where they join
  const float s = std::min(w, h);
  const float t = s * 0.065f;  // half the line's thickness
  constexpr float kPi = 3.14159265358979323846f;
  const float r = s * 0.24f, cx = s * 0.12f, cy = -s * 0.06f;
  const float topY = cy + r;
  // The turn: from the top of the circle clockwise down to its bottom.
  const int seg = std::max(6, m.QuarterSegments(r) * 2);
  Point last{cx, topY};
  for (int i = 1; i <= seg; ++i) {
    const float a = kPi / 2 - kPi * static_cast<float>(i) / static_cast<float>(seg);
    const Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
    m.FillConvex(m.Capsule(last.x, last.y, p.x, p.y, t), c);
    last = p;
  }
  // The shaft back along the bottom ends short of the left, the head's shaft along the top.
  m.FillConvex(m.Capsule(cx, cy - r, cx - s * 0.16f, cy - r, t), c);
  const float headBack = -s * 0.2f;
  m.FillConvex(m.Capsule(cx, topY, headBack, topY, t), c);
  m.FillConvex({{-s * 0.46f, topY}, {headBack, topY + s * 0.2f}, {headBack, topY - s * 0.2f}}, c);
  return m;
}

// A speaker: its box and the cone opening to the right, on the left half of a square. With
// sound on two arcs of sound come out of it; with sound off a cross stands there instead, so
// the two differ by shape and not by colour alone.
Mesh Speaker(float w, float h, Color c, float ppu, bool on) {
  Mesh m(ppu);
  m.layered = true;
  const float s = std::min(w, h);
  m.FillConvex({{-0.42f * s, -0.12f * s}, {-0.24f * s, -0.12f * s}, {-0.24f * s, 0.12f * s}, {-0.42f * s, 0.12f * s}}, c);
  m.FillConvex({{-0.26f * s, -0.12f * s}, {0.0f, -0.34f * s}, {0.0f, 0.34f * s}, {-0.26f * s, 0.12f * s}}, c);
  const float t = s * 0.045f;
  if (!on) {
    const float x0 = 0.12f * s, x1 = 0.4f * s, y = 0.14f * s;
    m.FillConvex(m.Capsule(x0, -y, x1, y, t), c);
    m.FillConvex(m.Capsule(x0, y, x1, -y, t), c);
    return m;
  }
  constexpr float kPi = 3.14159265358979323846f;
  for (float r : {0.18f * s, 0.32f * s}) {
    const int seg = std::max(4, m.QuarterSegments(r));
    for (int i = 0; i < seg; ++i) {
      const float a0 = -kPi / 4 + kPi / 2 * static_cast<float>(i) / static_cast<float>(seg);
      const float a1 = -kPi / 4 + kPi / 2 * static_cast<float>(i + 1) / static_cast<float>(seg);
      m.FillConvex(m.Capsule(r * std::cos(a0), r * std::sin(a0), r * std::cos(a1), r * std::sin(a1), t), c);
    }
  }
  return m;
}

// A hand pointing up, laid out in a unit box and stretched to w x h.
Mesh Hand(float w, float h, Color fill, float ppu) {
  Mesh m(ppu);
  m.layered = true;
  const float s = std::min(w, h);  // round parts stay round
  auto X = [&](float u) { return (u - 0.5f) * w; };
  auto Y = [&](float v) { return (v - 0.5f) * h; };
  const Color ink = WithAlpha(kInk, fill.a);
  const Color shade = Mix(fill, WithAlpha({0.55f, 0.5f, 0.5f, 1}, fill.a), 0.25f);
  const float line = std::max(s * 0.035f, 1.0f / ppu);

  struct Part {
    std::vector<Point> outline;
    std::vector<Point> rim;
  };
  auto capsule = [&](float u0, float v0, float u1, float v1, float r) {
    return Part{m.Capsule(X(u0), Y(v0), X(u1), Y(v1), r * s), m.Capsule(X(u0), Y(v0), X(u1), Y(v1), r * s + line)};
  };
  const Part finger = capsule(0.42f, 0.5f, 0.42f, 0.9f, 0.085f);
  const Part thumb = capsule(0.33f, 0.3f, 0.17f, 0.47f, 0.07f);
  const Part palm{m.RoundedRect(X(0.55f), Y(0.3f), 0.5f * w, 0.42f * h, 0.12f * s),
                  m.RoundedRect(X(0.55f), Y(0.3f), 0.5f * w + 2 * line, 0.42f * h + 2 * line, 0.12f * s + line)};
  const Part cuff{m.RoundedRect(X(0.55f), Y(0.05f), 0.42f * w, 0.1f * h, 0.03f * s),
                  m.RoundedRect(X(0.55f), Y(0.05f), 0.42f * w + 2 * line, 0.1f * h + 2 * line, 0.03f * s + line)};
  const Part curled[] = {capsule(0.53f, 0.48f, 0.73f, 0.48f, 0.058f), capsule(0.53f, 0.37f, 0.76f, 0.37f, 0.058f),
                         capsule(0.53f, 0.26f, 0.73f, 0.26f, 0.055f)};

  for (const Part* p : {&finger, &thumb, &palm, &cuff}) m.FillConvex(p->rim, ink);
  for (const Part& p : curled) m.FillConvex(p.rim, ink);
  m.FillConvex(finger.outline, fill);
  m.FillConvex(thumb.outline, fill);
  m.FillConvex(palm.outline, fill);
  m.FillConvex(cuff.rim, ink);
  m.FillConvex(cuff.outline, shade);
  // The curled fingers sit over the palm, each with its own line.
  for (const Part& p : curled) {
    m.FillConvex(p.rim, ink);
    m.FillConvex(p.outline, fill);
  }
  return m;
}

}  // namespace

bool IsKnownSprite(const std::string& name) {
  static const char* kNames[] = {"",     "rect",  "match", "match_outline", "rounded", "circle",
                                 "star", "check", "hand",  "arrow",         "undo",
                                 "speaker", "speaker_off"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

Mesh BuildSprite(const std::string& name, float w, float h, Color tint, float ppu) {
  w = std::fabs(w);
  h = std::fabs(h);
  if (name == "match") return Match(w, h, tint, ppu);
  if (name == "match_outline") return MatchOutline(w, h, tint, ppu);
  if (name == "rounded") return Rounded(w, h, tint, ppu);
  if (name == "star") return Star(w, h, tint, ppu);
  if (name == "check") return Check(w, h, tint, ppu);
  if (name == "hand") return Hand(w, h, tint, ppu);
  if (name == "arrow") return Arrow(w, h, tint, ppu);
  if (name == "undo") return Undo(w, h, tint, ppu);
  if (name == "speaker" || name == "speaker_off") return Speaker(w, h, tint, ppu, name == "speaker");
  Mesh m(ppu);
  if (name == "circle")
    m.FillConvex(m.Ellipse(0, 0, w / 2, h / 2), tint);
  else
    m.FillConvex({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, tint);
  return m;
}

Mesh BuildMatchShadow(float w, float h, float alpha, float ppu) {
  // A coarse mesh: the shadow is soft, so its fringe is wide.
  Mesh m(ppu * 0.25f);
  const float r = std::fabs(w) * 0.55f;
  m.FillConvex(m.Capsule(0, -std::fabs(h) / 2 + r, 0, std::fabs(h) / 2 - r, r), Color{0, 0, 0, alpha});
  return m;
}

}  // namespace platform_sdl
