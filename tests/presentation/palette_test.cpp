// The colours that carry meaning stay apart for players with normal vision and with the two
// common forms of red-green colour blindness. Each colour is passed through the full-severity
// simulation of Machado, Oliveira and Fernandes (2009), the same matrices as
// scripts/colour-vision.sh uses on screenshots, and compared in CIELAB.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "presentation/palette.h"

namespace palette_test {
namespace {

using presentation::palette::Role;
using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

// Two colours this far apart in CIELAB (CIE 1976 distance) are told apart at a glance.
constexpr double kMinimumDistance = 20;

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The colour as seen through the simulation, in linear light, clipped to the screen's range.
Triple Seen(const engine::Color& color, const Matrix& vision) {
  const Triple linear{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
  Triple seen{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) seen[i] += vision[i][j] * linear[j];
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  return seen;
}

// CIELAB under D65 of a linear sRGB colour.
Triple Lab(const Triple& rgb) {
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389.0 / 3132 + 4.0 / 29; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const engine::Color& a, const engine::Color& b, const Matrix& vision) {
  const Triple la = Lab(Seen(a, vision)), lb = Lab(Seen(b, vision));
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// Every pair of roles, and every role against every surface, under each vision.
void ExpectApart(std::span<const Role> roles, std::span<const Role> surfaces) {
  const struct {
    const char* name;
    const Matrix& matrix;
  } visions[] = {{"normal vision", kNormal}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
  for (const auto& vision : visions) {
    for (std::size_t i = 0; i < roles.size(); ++i) {
      for (std::size_t j = i + 1; j < roles.size(); ++j)
        EXPECT_GE(Distance(roles[i].color, roles[j].color, vision.matrix), kMinimumDistance)
            << roles[i].name << " / " << roles[j].name << ", " << vision.name;
      for (const Role& surface : surfaces)
        EXPECT_GE(Distance(roles[i].color, surface.color, vision.matrix), kMinimumDistance)
            << roles[i].name << " on " << surface.name << ", " << vision.name;
    }
  }
}

TEST(Palette, PuzzleScreenMarksAndRefusalStayApartUnderRedGreenColourBlindness) {
  ExpectApart(presentation::palette::kPuzzleScreenRoles, presentation::palette::kPuzzleScreenSurfaces);
}

TEST(Palette, StageGridStatesStayApartUnderRedGreenColourBlindness) {
  ExpectApart(presentation::palette::kStageGridRoles, presentation::palette::kStageGridSurfaces);
}

// The check itself: colours a red-green colour-blind player confuses must fail it. A brick red
// and an olive green of about the same lightness are far apart for normal vision and close
// under both simulations.
TEST(Palette, TheSimulationsMergeRedAndGreen) {
  const engine::Color red{0.85f, 0.45f, 0.35f, 1}, green{0.50f, 0.55f, 0.30f, 1};
  EXPECT_GT(Distance(red, green, kNormal), 40);
  EXPECT_LT(Distance(red, green, kDeuteranopia), kMinimumDistance);
  EXPECT_LT(Distance(red, green, kProtanopia), kMinimumDistance);
}

}  // namespace
}  // namespace palette_test
