// The page's <canvas> through WebGL: coloured triangles in pixels, batched
// until a texture changes, and texts laid out by our code, painted with the
// browser's canvas text into textures.
#pragma once

#include "platform/sdl/text_layout.h"

#include <string>
#include <vector>

#include "engine/math.h"

namespace platform_web {

struct GlVertex {
  float x, y;        // output pixels, y down
  float r, g, b, a;  // straight (not premultiplied) colour
  float u, v;        // into the bound texture (the white pixel for plain fills)
};

// The canvas's size in device pixels after fitting it to its CSS box at the
// device pixel ratio.
struct CanvasSize {
  int w = 1, h = 1;
  float cssW = 1, cssH = 1;
};

namespace gl {

// Set up WebGL on the page's canvas; false when the browser has none.
bool Open();
// Fit the canvas to its CSS size times the device pixel ratio.
CanvasSize Fit();
// Clear the whole canvas to a colour.
void Clear(engine::Color color);
// Draw only inside this rectangle of pixels (y down) until the next Clear.
void Clip(int x, int y, int w, int h);
// Draw triangles with texture (0: none).
void Draw(const std::vector<GlVertex>& triangles, int texture);

// The width in pixels of one line of text at a pixel size.
int MeasureText(const std::string& line, int pixelSize, bool bold);
// The font's lines at a size, as the desktop measures them (platform_sdl::LineMetrics).
platform_sdl::LineMetrics LineMetricsAt(int pixelSize, bool bold);
// Paint lines (each at its x and baseline) into a new texture of w x h
// pixels in colour; returns its id.
int PaintText(const std::vector<std::string>& lines, const std::vector<int>& lefts, const std::vector<int>& baselines,
              int w, int h, int pixelSize,
              bool bold, engine::Color color);
void ReleaseTexture(int texture);

}  // namespace gl
}  // namespace platform_web
