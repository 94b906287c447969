#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "engine/picture_fingerprint.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/felt_art.h"
#include "platform/sdl/mesh_drawing.h"
#include "platform/sdl/shade_fill.h"
#include "platform/sdl/sprite_art.h"

namespace platform_sdl {
namespace {

// How long the sides of a unit square become under m (its two axes).
float AxisLength(float a, float b) { return std::hypot(a, b); }

// The world shadow of a match falls down and to the right, as from a lamp
// above the table.
constexpr float kShadowDx = 0.035f, kShadowDy = -0.055f, kShadowAlpha = 0.3f;

// Frames before the whole picture is kept again after drawing it again where
// it changed would not have paid.
constexpr long kWholeKeptRetry = 30;
// More changed rectangles than this are not worth merging and drawing one by one.
constexpr std::size_t kMostChanges = 96;
// When no more items than this change at the top, the kept picture shows
// what lies under them, and they are drawn over its copy.
constexpr std::size_t kFewOnTop = 8;

// Translucent plain fills of this many pixels or more are blended into the
// output by hand (see BlendIntoOutput).
constexpr long long kLeastBlendedByHand = 64 * 64;

// Rows in the band of a plain table's colour that is copied down the picture.
constexpr int kTableBandRows = 32;

}  // namespace

struct SceneRenderer::Frame {
  engine::Viewport view;
  float pixelsPerUnit;
  engine::Affine2 worldToPixels;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Uint32 outputFormat)
    : renderer_(renderer), outputFormat_(outputFormat), texts_(renderer), art_(renderer) {
  // A GPU renderer's output is a swap chain's buffer that need not survive a present.
  SDL_RendererInfo info{};
  outputHolds_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() { ForgetTargets(); }

void SceneRenderer::WarnUnknown(const std::string& what) {
  if (warned_.insert(what).second) engine::Log::Warn("renderer: " + what);
}

void SceneRenderer::Render(const engine::World& world) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (outW != outW_ || outH != outH_) {
    // Every picture changes its size in pixels: paint them afresh.
    art_.Clear();
    outW_ = outW;
    outH_ = outH;
  }
  Frame frame;
  frame.view = engine::Camera::Letterbox(outW, outH);
  frame.pixelsPerUnit = frame.view.h / engine::Camera::kHeight;
  // World y grows up, pixel y grows down; the origin is the picture's centre.
  frame.worldToPixels = {frame.pixelsPerUnit, 0, 0, -frame.pixelsPerUnit,
                         frame.view.x + frame.view.w / 2.0f, frame.view.y + frame.view.h / 2.0f};

  const std::vector<DrawItem> items = CollectDrawList(world);
  // The last opaque plain fill over the whole picture (a scene's table, a
  // panel's background) hides the felt and everything before it: it is the
  // backdrop, and nothing under it is drawn.
  std::size_t first = 0;
  std::optional<engine::Color> table;
  for (std::size_t i = items.size(); i-- > 0;) {
    const PlainFill fill = PlainFillOf(items[i]);
    if (fill.plain && fill.color.a >= 1 && CoversPicture(fill, frame)) {
      table = fill.color;
      first = i + 1;
      break;
    }
  }
  // What has stayed the same since the last frame, from the back up (the
  // backdrop, a dialog's shade and panel, a still grid of tiles), is painted
  // once into a texture and copied while it stays as it is, instead of being
  // drawn and blended over again each frame; only what lies above it is drawn.
  unsigned long long base = (static_cast<unsigned long long>(outW) << 32) ^ static_cast<unsigned long long>(outH);
  base = base * 31 + (artCached_ ? 1 : 0);
  if (table)
    for (float v : {table->r, table->g, table->b, table->a}) base = base * 31 + std::bit_cast<std::uint32_t>(v);
  // chain_[k]: the digest of the picture up to and with items[first + k].
  chain_.clear();
  digests_.clear();
  unsigned long long key = base;
  for (std::size_t i = first; i < items.size(); ++i) {
    digests_.push_back(engine::DrawnFingerprint(ComponentOf(items[i]), 0));
    key = (key ^ digests_.back()) * 0x100000001b3ull + (key >> 29);
    chain_.push_back(key);
  }
  std::size_t still = 0;  // items that are as they were last frame
  while (still < chain_.size() && still < lastChain_.size() && chain_[still] == lastChain_[still]) ++still;
  // The output itself can keep the whole picture when it holds its pixels
  // and is what the caller draws into.
  const bool intoOutput = outputHolds_ && SDL_GetRenderTarget(renderer_) == nullptr;
  if (under_.inOutput && !intoOutput) ReleaseUnder();
  // A picture last drawn as a turned or scaled copy is painted as it stands
  // when drawn again, so a kept picture that shows one is out of date though
  // nothing moved.
  // Kept in the output, the picture is of use only while it shows every item:
  // whatever is drawn over it stays there.
  const bool kept = (under_.texture || under_.inOutput) && under_.count > 0 && under_.count <= chain_.size() &&
                    chain_[under_.count - 1] == under_.key &&
                    (!under_.inOutput || under_.count == chain_.size()) &&
                    std::none_of(shown_.begin(), shown_.end(), [&](const Shown& s) { return art_.DrewCopied(s.identity); });
  std::size_t copied = 0;  // items shown by the kept picture
  if (!pictureKept_) {
    // Drawn whole below.
  } else if (kept && still <= under_.count) {
    copied = under_.count;
  } else if (const std::size_t target =
                 !under_.inOutput && still > 0 && chain_.size() - still <= kFewOnTop ? still : chain_.size();
             target > 0 && artCached_ && frames_ >= noWholeKeptUntil_ &&
             PatchUnder(items, first, target, frame, table, base)) {
    // Only small parts changed, came or went: the kept picture is drawn again
    // there. It shows every item, or, when only a few at the top change,
    // those under them, which are then copied as they stay.
    under_.count = target;
    under_.key = chain_[target - 1];
    copied = target;
  } else if (still > 0 && PaintUnder(items, first, first + still, frame, table, false)) {
    // A longer stretch has held still (or what was kept has changed).
    under_.count = still;
    under_.key = chain_[still - 1];
    RecordUnder(items, first, first + still, frame, base);
    copied = still;
  } else if (!chain_.empty() && artCached_ && frames_ >= noWholeKeptUntil_ &&
             PaintUnder(items, first, items.size(), frame, table, intoOutput)) {
    // Nothing has held still from the back up (what moves lies under the
    // rest): the whole picture is kept, to be drawn again next frame only
    // where it changes.
    under_.count = chain_.size();
    under_.key = chain_.back();
    RecordUnder(items, first, items.size(), frame, base);
    copied = under_.count;
  }
  ++frames_;
  if (copied > 0) {
    // A picture that starts to turn after standing still in the kept picture
    // is told from one that keeps turning, as if it had been drawn.
    for (std::size_t i = first; i < first + copied; ++i) {
      const DrawItem& item = items[i];
      if (item.sprite)
        art_.HeldStill(item.sprite);
      else if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
        art_.HeldStill(image);
    }
    // Kept in the output, the picture is already this frame, whole.
    if (!under_.inOutput) {
      CopyUnder(frame);
      DrawItems(items, first + copied, items.size(), frame);
    }
  } else {
    // Drawn over, the output no longer keeps what it kept.
    if (under_.inOutput) ReleaseUnder();
    DrawUnder(items, first, items.size(), frame, table);
  }
  lastChain_.swap(chain_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  art_.EndFrame();
}

SceneRenderer::PlainFill SceneRenderer::PlainFillOf(const DrawItem& item) {
  auto plainSprite = [](const std::string& sprite) { return sprite.empty() || sprite == "rect"; };
  if (const auto* s = item.sprite)
    return {plainSprite(s->sprite), s->color, s->width, s->height, s->transform().WorldMatrix()};
  if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
    return {plainSprite(image->sprite), image->color, image->width, image->height, image->transform().WorldMatrix()};
  if (const auto* raw = dynamic_cast<const engine::RawImage*>(item.graphic))
    return {true, raw->color, raw->width, raw->height, raw->transform().WorldMatrix()};
  return {};
}

const engine::Component& SceneRenderer::ComponentOf(const DrawItem& item) {
  if (item.sprite) return *item.sprite;
  return *item.graphic;
}

void SceneRenderer::DrawUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame,
                              const std::optional<engine::Color>& table) {
  const bool noBars = frame.view.x == 0 && frame.view.y == 0 && frame.view.w == outW_ && frame.view.h == outH_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!noBars) {
    SDL_SetRenderDrawColor(renderer_, ColorByte(kBars.r), ColorByte(kBars.g), ColorByte(kBars.b), 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect clip{frame.view.x, frame.view.y, frame.view.w, frame.view.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  DrawBackdrop(frame, table ? &*table : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawItems(items, from, to, frame);
}

bool SceneRenderer::PaintUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, const Frame& frame,
                               const std::optional<engine::Color>& table, bool intoOutput) {
  if (intoOutput) {
    // No texture to hold it: the output is the kept picture.
    ReleaseUnder();
    DrawUnder(items, from, to, frame, table);
    under_.inOutput = true;
    under_.w = outW_;
    under_.h = outH_;
    return true;
  }
  if (!under_.texture || under_.w != outW_ || under_.h != outH_) {
    ReleaseUnder();
    // Held from its second column on (see OffsetCopyWidth); opaque, copied unblended.
    under_.texture =
        SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, OffsetCopyWidth(outW_), outH_);
    if (!under_.texture) return false;
    SDL_SetTextureBlendMode(under_.texture, SDL_BLENDMODE_NONE);
    under_.w = outW_;
    under_.h = outH_;
  }
  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, under_.texture);
  const SDL_Rect shifted{1, 0, outW_, outH_};
  SDL_RenderSetViewport(renderer_, &shifted);
  DrawUnder(items, from, to, frame, table);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, drawingInto);
  return true;
}

void SceneRenderer::CopyUnder(const Frame& frame) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect src{1, 0, outW_, outH_}, dst{0, 0, outW_, outH_};
  SDL_RenderCopy(renderer_, under_.texture, &src, &dst);
  const SDL_Rect clip{frame.view.x, frame.view.y, frame.view.w, frame.view.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::ForgetOutput() {
  if (under_.inOutput) ReleaseUnder();
}

void SceneRenderer::ReleaseUnder() {
  if (under_.texture) SDL_DestroyTexture(under_.texture);
  under_ = {};
  lastChain_.clear();
  shown_.clear();
}

namespace {

// What lies in either rectangle, as one.
SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

// The rectangles merged where they overlap or touch, so no pixel is drawn
// over twice.
void MergeOverlapping(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect& a = rects[i];
        const SDL_Rect& b = rects[j];
        if (a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h) {
          rects[i] = Joined(a, b);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
  }
}

// Pixels of slack around a cached picture's box: its soft edge, the turn of
// its upright painting when it is copied turned, and rounding.
constexpr float kPictureSlack = 8, kShadowSlack = 16;

// The box of w x h local units through toPixels, grown by slack pixels.
SDL_FRect BoxThrough(const engine::Affine2& toPixels, float w, float h, float slack) {
  const float hw = (std::fabs(toPixels.a * w) + std::fabs(toPixels.c * h)) / 2 + slack;
  const float hh = (std::fabs(toPixels.b * w) + std::fabs(toPixels.d * h)) / 2 + slack;
  const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
  return {centre.x - hw, centre.y - hh, 2 * hw, 2 * hh};
}

SDL_Rect Enclosing(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1, y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::optional<SDL_Rect> SceneRenderer::BoundsOf(const DrawItem& item, const Frame& frame) {
  auto picture = [&](const std::string& sprite, float w, float h, const engine::Affine2& world,
                     bool castsShadow) -> SDL_Rect {
    const engine::Affine2 toPixels = frame.worldToPixels * world;
    if ((sprite.empty() || sprite == "rect") && toPixels.b == 0 && toPixels.c == 0)
      return Enclosing(BoxThrough(toPixels, w, h, 0));
    SDL_Rect r = Enclosing(BoxThrough(toPixels, w, h, kPictureSlack));
    if (castsShadow) {
      const engine::Affine2 shadow =
          engine::Affine2{1, 0, 0, 1, kShadowDx * frame.pixelsPerUnit, -kShadowDy * frame.pixelsPerUnit} * toPixels;
      r = Joined(r, Enclosing(BoxThrough(shadow, w, h, kShadowSlack)));
    }
    return r;
  };
  if (const auto* s = item.sprite) return picture(s->sprite, s->width, s->height, s->transform().WorldMatrix(),
                                                 s->sprite == "match");
  if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic))
    return picture(image->sprite, image->width, image->height, image->transform().WorldMatrix(), false);
  if (const auto* raw = dynamic_cast<const engine::RawImage*>(item.graphic))
    return picture("rect", raw->width, raw->height, raw->transform().WorldMatrix(), false);
  if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
    // Laid out as the painter lays it out: the widest line and the lines'
    // block, from the box's middle whatever the alignment, turned about it.
    const engine::Vec3 centre = frame.worldToPixels.Apply(text->transform().position());
    const engine::Vec3 scale = text->transform().lossyScale();
    const float size = text->fontSize * std::fabs(scale.y) * frame.pixelsPerUnit;
    const int pixelSize = static_cast<int>(std::lround(std::min(size, 512.0f)));
    if (text->text.empty() || size < 1) return SDL_Rect{0, 0, 0, 0};
    const float box = text->width * std::fabs(scale.x) * frame.pixelsPerUnit;
    const int wrapWidth = box > 0 ? static_cast<int>(std::lround(box)) : 0;
    const std::optional<TextLines> laid = texts_.Fit(text->text, pixelSize, text->bold, wrapWidth);
    if (!laid) return SDL_Rect{0, 0, 0, 0};
    const float halfW = wrapWidth / 2.0f + laid->widest + pixelSize;
    const float halfH = std::max(1, laid->metrics.BlockHeight(static_cast<int>(laid->lines.size()))) / 2.0f + 2;
    const float turn = text->transform().rotation() * 3.14159265f / 180;
    const float c = std::fabs(std::cos(turn)), sn = std::fabs(std::sin(turn));
    const float hw = halfW * c + halfH * sn + 3, hh = halfW * sn + halfH * c + 3;
    return Enclosing({centre.x - hw, centre.y - hh, 2 * hw, 2 * hh});
  }
  return std::nullopt;
}

void SceneRenderer::RecordUnder(const std::vector<DrawItem>& items, std::size_t from, std::size_t to,
                                const Frame& frame, unsigned long long base) {
  under_.base = base;
  shown_.clear();
  for (std::size_t i = from; i < to; ++i) {
    const std::size_t k = i - (items.size() - digests_.size());
    // Bounds serve only to draw the kept picture again in parts, which
    // painted art never is.
    shown_.push_back({&ComponentOf(items[i]), digests_[k],
                      artCached_ ? BoundsOf(items[i], frame) : std::optional<SDL_Rect>{}});
  }
}

bool SceneRenderer::PatchUnder(const std::vector<DrawItem>& items, std::size_t first, std::size_t count,
                               const Frame& frame, const std::optional<engine::Color>& table,
                               unsigned long long base) {
  if (!(under_.texture || under_.inOutput) || under_.w != outW_ || under_.h != outH_ || under_.base != base ||
      shown_.empty())
    return false;
  // Which kept item each item is, by the component drawing it.
  std::vector<char> matched(shown_.size(), 0);
  dirty_.clear();
  nextShown_.clear();
  std::size_t nextKept = 0;  // items that stay must keep their order
  std::size_t hint = 0;
  auto changedAt = [&](const std::optional<SDL_Rect>& r) {
    // Bounds not to be told, or so many changes that drawing over the
    // picture costs less.
    if (!r || dirty_.size() >= kMostChanges) {
      noWholeKeptUntil_ = frames_ + kWholeKeptRetry;
      return false;
    }
    if (r->w > 0 && r->h > 0) dirty_.push_back(*r);
    return true;
  };
  for (std::size_t i = first; i < first + count; ++i) {
    const engine::Component* identity = &ComponentOf(items[i]);
    const unsigned long long digest = digests_[i - first];
    // Looked for from where the last one was found: mostly the next.
    std::size_t j = shown_.size();
    for (std::size_t step = 0; step < shown_.size(); ++step) {
      const std::size_t at = (hint + step) % shown_.size();
      if (shown_[at].identity == identity) {
        j = at;
        hint = at + 1;
        break;
      }
    }
    if (j < shown_.size()) {
      if (matched[j]) return false;  // drawn twice
      matched[j] = 1;
      if (shown_[j].digest == digest && !art_.DrewCopied(identity)) {
        if (j < nextKept) return false;  // pictures that stayed have changed places
        nextKept = j + 1;
        nextShown_.push_back(shown_[j]);
        continue;
      }
      if (!changedAt(shown_[j].bounds)) return false;
    }
    nextShown_.push_back({identity, digest, BoundsOf(items[i], frame)});
    if (!changedAt(nextShown_.back().bounds)) return false;
  }
  for (std::size_t j = 0; j < shown_.size(); ++j)
    if (!matched[j] && !changedAt(shown_[j].bounds)) return false;
  // Within the picture, merged; drawing again more than half of it costs
  // more than drawing over a kept part.
  const SDL_Rect view{frame.view.x, frame.view.y, frame.view.w, frame.view.h};
  for (SDL_Rect& r : dirty_)
    if (!SDL_IntersectRect(&r, &view, &r)) r = {0, 0, 0, 0};
  std::erase_if(dirty_, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  MergeOverlapping(dirty_);
  long long area = 0;
  for (const SDL_Rect& r : dirty_) area += static_cast<long long>(r.w) * r.h;
  if (area * 2 > static_cast<long long>(view.w) * view.h) {
    noWholeKeptUntil_ = frames_ + kWholeKeptRetry;
    return false;
  }

  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
  if (!under_.inOutput) {
    SDL_SetRenderTarget(renderer_, under_.texture);
    const SDL_Rect shifted{1, 0, outW_, outH_};
    SDL_RenderSetViewport(renderer_, &shifted);
  }
  for (const SDL_Rect& r : dirty_) {
    // From the backdrop up, everything that reaches into the rectangle.
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    DrawBackdrop(frame, table ? &*table : nullptr, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = first; i < first + count; ++i) {
      const std::optional<SDL_Rect>& b = nextShown_[i - first].bounds;
      if (!b || SDL_HasIntersection(&*b, &r)) DrawItems(items, i, i + 1, frame);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!under_.inOutput) SDL_SetRenderTarget(renderer_, drawingInto);
  shown_.swap(nextShown_);
  return true;
}

void SceneRenderer::DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to,
                              const Frame& frame) {
  for (std::size_t i = from; i < to; ++i) {
    const DrawItem& item = items[i];
    if (const auto* s = item.sprite) {
      const engine::Affine2 m = s->transform().WorldMatrix();
      if (s->sprite == "match") {
        // A match on the table casts a shadow, painted with it when cached.
        const engine::Vec3 offset{kShadowDx * frame.pixelsPerUnit, -kShadowDy * frame.pixelsPerUnit, 0};
        if (artCached_ &&
            art_.Draw("match", s->width, s->height, s->color, frame.worldToPixels * m, true, offset, s))
          continue;
        DrawMesh(BuildMatchShadow(s->width, s->height, kShadowAlpha, frame.pixelsPerUnit),
                 engine::Affine2{1, 0, 0, 1, offset.x, offset.y} * frame.worldToPixels * m, s->color.a);
      }
      DrawPicture(s->sprite, s->width, s->height, s->color, m, frame, s);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
      DrawText(*text, frame);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
      DrawPicture(image->sprite, image->width, image->height, image->color, image->transform().WorldMatrix(), frame,
                  image);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(item.graphic)) {
      if (!raw->texture.empty()) WarnUnknown("raw image textures are drawn as plain colour (" + raw->texture + ")");
      DrawPicture("rect", raw->width, raw->height, raw->color, raw->transform().WorldMatrix(), frame);
    }
  }
}

bool SceneRenderer::CoversPicture(const PlainFill& fill, const Frame& frame) const {
  const engine::Affine2 m = frame.worldToPixels * fill.world;
  if (m.b != 0 || m.c != 0) return false;
  const engine::Vec3 centre = m.Apply({0, 0, 0});
  const float hw = std::fabs(fill.width * m.a) / 2, hh = std::fabs(fill.height * m.d) / 2;
  return centre.x - hw <= frame.view.x && centre.x + hw >= frame.view.x + frame.view.w &&
         centre.y - hh <= frame.view.y && centre.y + hh >= frame.view.y + frame.view.h;
}

void SceneRenderer::DrawBackdrop(const Frame& frame, const engine::Color* table, const SDL_Rect* only) {
  // The felt, or the scene's plain table, only changes with the picture's
  // size (and the table's colour), so it is painted once into a texture and
  // copied each frame from the texture's second column (see OffsetCopyWidth):
  // SDL clears and copies whole rows with stores that bypass the cache, and
  // every picture blended over the backdrop afterwards would wait on memory
  // for the pixels under it. A plain table is a band of rows copied down the
  // picture: a band stays in the cache where a whole picture's worth of
  // source would be read from memory.
  const int w = frame.view.w, h = frame.view.h;
  const int rows = table ? std::min(h, kTableBandRows) : h;
  Backdrop& b = table ? tableBackdrop_ : feltBackdrop_;
  const Uint32 color = table ? (0xff000000u | (ColorByte(table->r) << 16) | (ColorByte(table->g) << 8) |
                                ColorByte(table->b))
                             : 0;
  if (!b.texture || b.w != w || b.h != rows || b.color != color) {
    if (!b.texture || b.w != w || b.h != rows) {
      if (b.texture) SDL_DestroyTexture(b.texture);
      b.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, OffsetCopyWidth(w), rows);
      // Opaque: copied without blending.
      if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
    }
    b.w = w;
    b.h = rows;
    b.color = color;
    if (b.texture) {
      // Drawn into another target for a moment: where the drawing goes
      // (the kept picture's shifted viewport) and its clip come back after.
      SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
      SDL_Rect clip, viewport;
      const bool clipped = SDL_RenderIsClipEnabled(renderer_);
      SDL_RenderGetClipRect(renderer_, &clip);
      SDL_RenderGetViewport(renderer_, &viewport);
      SDL_SetRenderTarget(renderer_, b.texture);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      if (table) {
        SDL_SetRenderDrawColor(renderer_, ColorByte(table->r), ColorByte(table->g), ColorByte(table->b), 255);
        SDL_RenderClear(renderer_);
      } else {
        PaintFelt(frame.pixelsPerUnit, w, h, 1, 0);
      }
      SDL_SetRenderTarget(renderer_, drawingInto);
      SDL_RenderSetViewport(renderer_, &viewport);
      if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    }
  }
  if (b.texture) {
    // Only the rows that reach the part being drawn.
    int from = 0, to = h;
    if (only) {
      from = std::max(0, (only->y - frame.view.y) / rows * rows);
      to = std::min(h, only->y + only->h - frame.view.y);
    }
    for (int y = from; y < to; y += rows) {
      const int n = std::min(rows, h - y);
      const SDL_Rect src{1, table ? 0 : y, w, n}, dst{frame.view.x, frame.view.y + y, w, n};
      SDL_RenderCopy(renderer_, b.texture, &src, &dst);
    }
  } else if (table) {
    const SDL_Rect dst{frame.view.x, frame.view.y, w, h};
    SDL_SetRenderDrawColor(renderer_, ColorByte(table->r), ColorByte(table->g), ColorByte(table->b), 255);
    SDL_RenderFillRect(renderer_, &dst);
  } else {
    PaintFelt(frame.pixelsPerUnit, w, h, frame.view.x, frame.view.y);
  }
}

void SceneRenderer::PaintFelt(float pixelsPerUnit, int w, int h, int x, int y) {
  const Mesh felt = BuildFelt(pixelsPerUnit);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  DrawMesh(felt, {pixelsPerUnit, 0, 0, -pixelsPerUnit, x + w / 2.0f, y + h / 2.0f}, 1);
}

void SceneRenderer::ForgetTargets() {
  for (Backdrop* b : {&feltBackdrop_, &tableBackdrop_}) {
    if (b->texture) SDL_DestroyTexture(b->texture);
    *b = {};
  }
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  ReleaseUnder();
  art_.Clear();
}

void SceneRenderer::DrawMesh(const Mesh& mesh, const engine::Affine2& toPixels, float alpha) {
  RenderMesh(renderer_, mesh, toPixels, alpha, vertices_);
}

void SceneRenderer::DrawPicture(const std::string& sprite, float w, float h, engine::Color color,
                                const engine::Affine2& world, const Frame& frame, const void* identity) {
  if (!IsKnownSprite(sprite)) WarnUnknown("no picture named '" + sprite + "'; drawing a rectangle");
  const engine::Affine2 toPixels = frame.worldToPixels * world;
  const float sx = AxisLength(toPixels.a, toPixels.b), sy = AxisLength(toPixels.c, toPixels.d);
  if (sx * std::fabs(w) < 0.05f || sy * std::fabs(h) < 0.05f) return;
  if ((sprite.empty() || sprite == "rect") && toPixels.b == 0 && toPixels.c == 0) {
    // Backgrounds and shades: a plain fill is far cheaper than triangles.
    const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
    const float pw = std::fabs(w * toPixels.a), ph = std::fabs(h * toPixels.d);
    const SDL_FRect r{centre.x - pw / 2, centre.y - ph / 2, pw, ph};
    // An opaque fill needs no blending (far cheaper in software).
    const bool opaque = ColorByte(color.a) == 255;
    if (!opaque && BlendIntoOutput(r, {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)}))
      return;
    SDL_SetRenderDrawColor(renderer_, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (artCached_ && art_.Draw(sprite, w, h, color, toPixels, false, {}, identity)) return;
  const float ppu = std::sqrt(sx * sy);
  const engine::Color opaque{color.r, color.g, color.b, 1};
  const Mesh mesh = BuildSprite(sprite, w, h, opaque, ppu);
  if (color.a < 0.999f && mesh.layered)
    DrawTranslucent(mesh, w, h, color.a, toPixels);
  else
    DrawMesh(mesh, toPixels, color.a);
}

bool SceneRenderer::BlendIntoOutput(const SDL_FRect& r, SDL_Color color) {
  if (!outputSurface_ || SDL_MUSTLOCK(outputSurface_) || !outputHolds_ || SDL_GetRenderTarget(renderer_)) return false;
  // The rectangle and the clip as SDL's software fill takes them: cut to
  // whole pixels, moved by the viewport, the clip within the viewport.
  SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                std::max(static_cast<int>(r.h), 1)};
  // Small fills are not worth waiting for SDL's queue.
  if (static_cast<long long>(rect.w) * rect.h < kLeastBlendedByHand) return false;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  rect.x += view.x;
  rect.y += view.y;
  SDL_Rect clip = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect c;
    SDL_RenderGetClipRect(renderer_, &c);
    c.x += view.x;
    c.y += view.y;
    if (!SDL_IntersectRect(&view, &c, &clip)) return true;
  }
  const SDL_Rect whole{0, 0, outputSurface_->w, outputSurface_->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip) || !SDL_IntersectRect(&rect, &clip, &rect)) return true;
  // What SDL has been asked to draw lands first.
  SDL_RenderFlush(renderer_);
  return BlendFill(outputSurface_, rect, color.r, color.g, color.b, color.a);
}

void SceneRenderer::DrawTranslucent(const Mesh& mesh, float w, float h, float alpha, const engine::Affine2& toPixels) {
  // Overlapping parts would show through each other, so the picture is drawn
  // whole into a scratch texture and that is laid down once, faded.
  const float sx = AxisLength(toPixels.a, toPixels.b), sy = AxisLength(toPixels.c, toPixels.d);
  constexpr int kMargin = 3;
  const int tw = static_cast<int>(std::ceil(std::fabs(w) * sx)) + 2 * kMargin;
  const int th = static_cast<int>(std::ceil(std::fabs(h) * sy)) + 2 * kMargin;
  if (tw > scratchW_ || th > scratchH_) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = std::max(tw, scratchW_);
    scratchH_ = std::max(th, scratchH_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
    if (scratch_) SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  }
  if (!scratch_) {
    DrawMesh(mesh, toPixels, alpha);
    return;
  }
  SDL_Rect clip, viewport;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, scratch_);
  const SDL_Rect area{0, 0, tw, th};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Unrotated, at the final pixel scale, centred in the area.
  const bool mirrored = (toPixels.a * toPixels.d - toPixels.b * toPixels.c) > 0;  // pixels flip y once already
  DrawMesh(mesh, engine::Affine2{sx, 0, 0, -sy, tw / 2.0f, th / 2.0f}, 1);
  SDL_SetRenderTarget(renderer_, drawingInto);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);

  const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
  // The local x axis on screen gives the turn (screen y points down).
  const double angle = std::atan2(toPixels.b, toPixels.a) * 180.0 / 3.14159265358979323846;
  SDL_SetTextureAlphaMod(scratch_, ColorByte(alpha));
  const SDL_FRect dst{centre.x - tw / 2.0f, centre.y - th / 2.0f, static_cast<float>(tw), static_cast<float>(th)};
  SDL_RenderCopyExF(renderer_, scratch_, &area, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SceneRenderer::DrawText(const engine::Text& text, const Frame& frame) {
  const engine::Vec3 centre = frame.worldToPixels.Apply(text.transform().position());
  const engine::Vec3 scale = text.transform().lossyScale();
  TextPlacement where;
  where.centreX = centre.x;
  where.centreY = centre.y;
  where.boxWidth = text.width * std::fabs(scale.x) * frame.pixelsPerUnit;
  where.pixelSize = text.fontSize * std::fabs(scale.y) * frame.pixelsPerUnit;
  where.rotation = text.transform().rotation();
  texts_.Draw(text, where);
}

}  // namespace platform_sdl
