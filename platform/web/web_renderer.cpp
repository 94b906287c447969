/*
 * Draws a world as coloured triangles and text textures in pixel coordinates. Render works out the
 * mapping from world to pixels, then walks the draw list in order, gathering shapes in batch_.
 * Text needs its own texture, so it sends the batch out first to keep the drawing order. Meshes
 * and painted texts are cached between frames, and EndFrame drops those that have gone unused.
 */
#include "platform/web/web_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/felt_art.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/text_layout.h"

namespace platform_web {
namespace {

using platform_sdl::Mesh;

// As on the desktop: a match's shadow falls down and to the right.
constexpr float kShadowDx = 0.035f, kShadowDy = -0.055f, kShadowAlpha = 0.3f;
// Pictures and texts not drawn for this many frames are given back.
constexpr long kKeepFrames = 120;
// Larger text is painted at no more than this size, which bounds the textures.
constexpr int kMaxPixelSize = 512;

float AxisLength(float a, float b) { return std::hypot(a, b); }
int Quantize(float v, float per) { return static_cast<int>(std::lround(v * per)); }
// Alpha is left out, so a fading picture keeps the same cached mesh. For example, (1, 0.5, 0)
// gives 0xFF8000.
unsigned ColorKey(engine::Color c) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}  // namespace

void WebRenderer::Flush() {
  gl::Draw(batch_, 0);
  batch_.clear();
}

// Indexed triangles are written out vertex by vertex, since the batch has no indices. The item's
// alpha multiplies each vertex's own, which keeps soft edges soft.
void WebRenderer::AddMesh(const Mesh& mesh, const engine::Affine2& toPixels, float alpha) {
  for (int index : mesh.indices) {
    const platform_sdl::MeshVertex& v = mesh.vertices[static_cast<size_t>(index)];
    const engine::Vec3 p = toPixels.Apply({v.x, v.y, 0});
    batch_.push_back({p.x, p.y, v.color.r, v.color.g, v.color.b, v.color.a * alpha, 0.5f, 0.5f});
  }
}

void WebRenderer::FillRect(float x, float y, float w, float h, engine::Color c) {
  const GlVertex corners[4] = {{x, y, c.r, c.g, c.b, c.a, 0.5f, 0.5f},
                               {x + w, y, c.r, c.g, c.b, c.a, 0.5f, 0.5f},
                               {x + w, y + h, c.r, c.g, c.b, c.a, 0.5f, 0.5f},
                               {x, y + h, c.r, c.g, c.b, c.a, 0.5f, 0.5f}};
  for (int i : {0, 1, 2, 0, 2, 3}) batch_.push_back(corners[i]);
}

// Rounding in the key lets nearly equal requests share a mesh: 40.0 and 40.1 pixels per unit both
// give 160. The reference stays good until EndFrame, which may erase the entry.
const Mesh& WebRenderer::CachedMesh(const std::string& sprite, float w, float h, engine::Color opaque, float ppu) {
  const MeshKey key{sprite, Quantize(w, 1000), Quantize(h, 1000), ColorKey(opaque), Quantize(ppu, 4)};
  auto it = meshes_.find(key);
  if (it == meshes_.end())
    it = meshes_.emplace(key, CachedMeshEntry{sprite == "\x01shadow" ? platform_sdl::BuildMatchShadow(w, h, kShadowAlpha, ppu)
                                                                       : platform_sdl::BuildSprite(sprite, w, h, opaque, ppu),
                                              frame_})
             .first;
  it->second.lastUsed = frame_;
  return it->second.mesh;
}

void WebRenderer::Render(const engine::World& world, const CanvasSize& size) {
  Frame frame;
  frame.view = engine::Camera::Letterbox(size.w, size.h);
  frame.pixelsPerUnit = frame.view.h / engine::Camera::kHeight;
  // World y points up and pixel y down, hence the minus. With a 1600 by 900 view at the corner and
  // 90 pixels per unit, world (1, 1) lands at (890, 360).
  frame.worldToPixels = {frame.pixelsPerUnit, 0, 0, -frame.pixelsPerUnit,
                         frame.view.x + frame.view.w / 2.0f, frame.view.y + frame.view.h / 2.0f};
  // Clearing comes before clipping so that the bars outside the view get their colour too.
  gl::Clear(platform_sdl::kBarsColour);
  gl::Clip(frame.view.x, frame.view.y, frame.view.w, frame.view.h);
  const Mesh felt = platform_sdl::BuildFelt(frame.pixelsPerUnit);
  AddMesh(felt, {frame.pixelsPerUnit, 0, 0, -frame.pixelsPerUnit, frame.view.x + frame.view.w / 2.0f,
                 frame.view.y + frame.view.h / 2.0f},
          1);

  for (const platform_sdl::DrawItem& item : platform_sdl::CollectDrawList(world)) {
    if (const auto* s = item.sprite) {
      const engine::Affine2 m = s->transform().WorldMatrix();
      if (s->sprite == "match") {
        // The offset is applied last, in pixels, so the shadow falls the same way however the
        // match is turned. At 100 pixels per unit it moves 3.5 right and 5.5 down.
        const engine::Affine2 shadow =
            engine::Affine2{1, 0, 0, 1, kShadowDx * frame.pixelsPerUnit, -kShadowDy * frame.pixelsPerUnit} *
            frame.worldToPixels * m;
        AddMesh(CachedMesh("\x01shadow", s->width, s->height, {0, 0, 0, 1}, frame.pixelsPerUnit), shadow, s->color.a);
      }
      DrawPicture(s->sprite, s->width, s->height, s->color, m, frame);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
      DrawText(*text, frame);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
      DrawPicture(image->sprite, image->width, image->height, image->color, image->transform().WorldMatrix(), frame);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(item.graphic)) {
      DrawPicture("rect", raw->width, raw->height, raw->color, raw->transform().WorldMatrix(), frame);
    }
  }
  // Shapes added after the last text are still waiting in the batch here.
  Flush();
  EndFrame();
}

void WebRenderer::DrawPicture(const std::string& sprite, float w, float h, engine::Color color,
                              const engine::Affine2& world, const Frame& frame) {
  const engine::Affine2 toPixels = frame.worldToPixels * world;
  // The lengths of the transformed axes give the scale even under rotation. Their geometric mean
  // picks the mesh's resolution: 50 and 200 give 100.
  const float sx = AxisLength(toPixels.a, toPixels.b), sy = AxisLength(toPixels.c, toPixels.d);
  if (sx * std::fabs(w) < 0.05f || sy * std::fabs(h) < 0.05f) return;
  // An unrotated rectangle needs no mesh. The absolute values are needed because the y scale is
  // normally negative.
  if ((sprite.empty() || sprite == "rect") && toPixels.b == 0 && toPixels.c == 0) {
    const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
    const float pw = std::fabs(w * toPixels.a), ph = std::fabs(h * toPixels.d);
    FillRect(centre.x - pw / 2, centre.y - ph / 2, pw, ph, color);
    return;
  }
  // A translucent layered picture shows its overlapping parts through each
  // other here (the desktop fades it whole offscreen); the game fades such
  // pictures only for a moment.
  AddMesh(CachedMesh(sprite, w, h, {color.r, color.g, color.b, 1}, std::sqrt(sx * sy)), toPixels, color.a);
}

void WebRenderer::DrawText(const engine::Text& text, const Frame& frame) {
  const engine::Vec3 centre = frame.worldToPixels.Apply(text.transform().position());
  const engine::Vec3 scale = text.transform().lossyScale();
  const float boxWidth = text.width * std::fabs(scale.x) * frame.pixelsPerUnit;
  const float size = text.fontSize * std::fabs(scale.y) * frame.pixelsPerUnit;
  if (text.text.empty() || size < 1) return;
  const int pixelSize = static_cast<int>(std::lround(std::min<float>(size, kMaxPixelSize)));
  const int wrapWidth = boxWidth > 0 ? static_cast<int>(std::lround(boxWidth)) : 0;
  // The text comes last, so a '|' inside it cannot be mistaken for a separator between fields.
  const std::string key = std::to_string(pixelSize) + '|' + (text.bold ? 'b' : 'r') + '|' + std::to_string(wrapWidth) +
                          '|' + std::to_string(ColorKey(text.color)) + '|' + text.text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    // As on the desktop, a word wider than the box makes the whole text smaller.
    int fontSize = pixelSize;
    // fontSize is captured by reference, so this measures at whichever size is being tried.
    const auto measure = [&](std::string_view s) {
      return s.empty() ? 0 : gl::MeasureText(std::string(s), fontSize, text.bold);
    };
    std::vector<std::string> lines;
    std::vector<int> widths, lefts;
    int width = 1;
    // Each try wraps the text afresh, and the lines, widths and fontSize left by the last one are
    // what gets painted.
    platform_sdl::ShrinkToFit(pixelSize, wrapWidth, [&](int size) -> std::optional<int> {
      fontSize = size;
      lines = platform_sdl::WrapText(text.text, wrapWidth, measure);
      widths.clear();
      width = 1;
      for (const std::string& line : lines) width = std::max(width, widths.emplace_back(measure(line)));
      return width;
    });
    for (int w : widths) lefts.push_back(platform_sdl::AlignedLeft(text.align, width, w));
    const platform_sdl::LineMetrics metrics = gl::LineMetricsAt(fontSize, text.bold);
    const int height = std::max(1, metrics.BlockHeight(static_cast<int>(lines.size())));
    std::vector<int> baselines;
    for (size_t i = 0; i < lines.size(); ++i) baselines.push_back(metrics.Baseline(static_cast<int>(i)));
    CachedText cached{gl::PaintText(lines, lefts, baselines, width, height, fontSize, text.bold, text.color), width,
                      height,
                      frame_};
    it = texts_.emplace(key, cached).first;
  }
  CachedText& cached = it->second;
  cached.lastUsed = frame_;

  const float box = static_cast<float>(std::max(wrapWidth, 0));
  // The box is centred on the pivot. With a box of 200 and an aligned offset of 40, the text
  // starts 60 pixels left of it.
  const float left = platform_sdl::AlignedLeft(text.align, static_cast<int>(box), cached.w) - box / 2;
  const float top = -cached.h / 2.0f;
  // The box turns about the text's pivot (counter-clockwise on screen).
  const float turn = text.transform().rotation() * 3.14159265f / 180.0f;
  const float c = std::cos(turn), s = std::sin(turn);
  const bool upright = turn == 0;
  // Upright text is moved to whole pixels so that it stays sharp; turned text is not, as it cannot
  // line up with them. A centre at 100.3 with left -60 starts at 40 instead of 40.3.
  const float ox = upright ? std::round(centre.x + left) - centre.x : left;
  const float oy = upright ? std::round(centre.y + top) - centre.y : top;
  // Turns a point about the pivot with y pointing down: at 90 degrees, a point 10 to the right
  // ends up 10 above.
  auto at = [&](float x, float y, float u, float v) {
    const float px = ox + x, py = oy + y;
    return GlVertex{centre.x + px * c + py * s, centre.y - px * s + py * c, 1, 1, 1, text.color.a, u, v};
  };
  const float w = static_cast<float>(cached.w), h = static_cast<float>(cached.h);
  const GlVertex corners[4] = {at(0, 0, 0, 0), at(w, 0, 1, 0), at(w, h, 1, 1), at(0, h, 0, 1)};
  // Shapes gathered so far must be drawn now, or they would cover this text.
  Flush();
  std::vector<GlVertex> quad;
  for (int i : {0, 1, 2, 0, 2, 3}) quad.push_back(corners[i]);
  gl::Draw(quad, cached.texture);
}

// Something last drawn in frame 10 is dropped at the end of frame 130, after 120 frames without
// use. A text's texture has to be released before its entry goes, while a mesh goes with its
// entry.
void WebRenderer::EndFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      gl::ReleaseTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();)
    it = frame_ - it->second.lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
}

}  // namespace platform_web
