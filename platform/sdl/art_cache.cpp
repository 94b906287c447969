#include "platform/sdl/art_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/sdl/copy_plan.h"
#include "platform/sdl/mesh_drawing.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/turned_copy.h"

namespace platform_sdl {
namespace {

// Textures not copied for this many drawn frames are given back, and the
// cache never keeps more than kMaxTextures.
constexpr long kKeepFrames = 600;
constexpr size_t kMaxTextures = 512;
// Room around the picture for its soft edge (the shadow's is wider).
constexpr int kMargin = 2, kShadowMargin = 6;
// The world shadow of a match is this dark at its middle.
constexpr float kShadowAlpha = 0.3f;
// Turns are painted in steps of 1/kAngleSteps degree.
constexpr int kAngleSteps = 8;
// An opaque inside is copied on its own from this many pixels: below it the
// copies around it cost more than blending it saves.
constexpr int kMinInside = 4096;

int Quantized(float v, float steps) { return static_cast<int>(std::lround(v * steps)); }

// Painting onto clear pixels leaves colours multiplied by their coverage;
// the copy blends straight colours, so divide the coverage out again.
void Unpremultiply(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      if (a == 0 || a == 255) continue;
      auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
  }
}

}  // namespace

void PaintMeshInBands(SDL_Renderer* painter, const Mesh& mesh, const engine::Affine2& toPixels,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& run) {
  constexpr int kBand = 16;  // pixels
  constexpr long long kBandCost = 256;
  vertices.clear();
  for (const MeshVertex& v : mesh.vertices) {
    const engine::Vec3 p = toPixels.Apply({v.x, v.y, 0});
    vertices.push_back(
        {{p.x, p.y}, {ColorByte(v.color.r), ColorByte(v.color.g), ColorByte(v.color.b), ColorByte(v.color.a)}, {0, 0}});
  }
  run.clear();
  auto drawRun = [&] {
    if (!run.empty())
      SDL_RenderGeometry(painter, nullptr, vertices.data(), static_cast<int>(vertices.size()), run.data(),
                         static_cast<int>(run.size()));
    run.clear();
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const SDL_Vertex t[3] = {vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]]};
    int ix[3], iy[3];
    for (int k = 0; k < 3; ++k) {
      ix[k] = static_cast<int>(t[k].position.x);
      iy[k] = static_cast<int>(t[k].position.y);
    }
    const long long twiceArea = std::llabs(static_cast<long long>(ix[1] - ix[0]) * (iy[2] - iy[0]) -
                                           static_cast<long long>(ix[2] - ix[0]) * (iy[1] - iy[0]));
    const int x0 = std::min({ix[0], ix[1], ix[2]}), x1 = std::max({ix[0], ix[1], ix[2]});
    const int y0 = std::min({iy[0], iy[1], iy[2]}), y1 = std::max({iy[0], iy[1], iy[2]});
    // Bands pay where they leave out more of the box than what each costs
    // (about the blending of kBandCost pixels); other triangles go as they are.
    const bool wide = x1 - x0 > y1 - y0;
    const int length = wide ? x1 - x0 : y1 - y0;
    const long long box = static_cast<long long>(x1 - x0) * (y1 - y0);
    if (twiceArea == 0 || length < 2 * kBand || box * 2 < twiceArea * 3 ||
        box - twiceArea / 2 < static_cast<long long>(length / kBand + 1) * kBandCost) {
      run.insert(run.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
      continue;
    }
    drawRun();
    // Bands across the box's long side: u along it, v across.
    const int* u = wide ? ix : iy;
    const int* v = wide ? iy : ix;
    const int u0 = wide ? x0 : y0, u1 = wide ? x1 : y1;
    for (int at = u0; at < u1; at += kBand) {
      // What the triangle spans across between the band's first and last
      // lines of pixel centres, and two pixels more each side.
      const float first = static_cast<float>(at) + 0.5f, last = static_cast<float>(std::min(at + kBand, u1)) - 0.5f;
      float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
      for (int k = 0; k < 3; ++k) {
        const float au = static_cast<float>(u[k]), av = static_cast<float>(v[k]);
        const float bu = static_cast<float>(u[(k + 1) % 3]), bv = static_cast<float>(v[(k + 1) % 3]);
        if (au >= first && au <= last) {
          lo = std::min(lo, av);
          hi = std::max(hi, av);
        }
        for (float line : {first, last})
          if ((au - line) * (bu - line) < 0) {
            const float across = av + (bv - av) * (line - au) / (bu - au);
            lo = std::min(lo, across);
            hi = std::max(hi, across);
          }
      }
      if (lo > hi) continue;
      const int from = static_cast<int>(std::floor(lo)) - 2, to = static_cast<int>(std::ceil(hi)) + 2;
      const int size = std::min(kBand, u1 - at);
      const SDL_Rect band = wide ? SDL_Rect{at, from, size, to - from} : SDL_Rect{from, at, to - from, size};
      SDL_RenderSetClipRect(painter, &band);
      SDL_RenderGeometry(painter, nullptr, t, 3, nullptr, 0);
    }
    SDL_RenderSetClipRect(painter, nullptr);
  }
  drawRun();
}

void ArtCache::Plan(Entry& entry, const SDL_Surface* painting) {
  entry.plan = PlanCopy(painting, kMinInside);
  const SDL_Rect r = entry.plan.inside;
  if (r.w == 0) return;
  SDL_Surface* inside = SDL_CreateRGBSurfaceWithFormat(0, OffsetCopyWidth(r.w), r.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (inside) {
    SDL_Surface* source = const_cast<SDL_Surface*>(painting);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect from = r, to{1, 0, r.w, r.h};
    SDL_BlitSurface(source, &from, inside, &to);
    SDL_SetSurfaceBlendMode(source, mode);
    entry.inside = SDL_CreateTextureFromSurface(renderer_, inside);
    SDL_FreeSurface(inside);
  }
  if (entry.inside)
    SDL_SetTextureBlendMode(entry.inside, SDL_BLENDMODE_NONE);
  else
    entry.plan = PlanCopy(painting, std::numeric_limits<int>::max());
}

size_t ArtCache::insideCount() const {
  return std::count_if(textures_.begin(), textures_.end(), [](const auto& kv) { return kv.second.inside != nullptr; });
}

bool ArtCache::Copy(const Entry& entry, float x, float y) {
  if (!planned_) {
    const SDL_FRect dst{x, y, static_cast<float>(entry.w), static_cast<float>(entry.h)};
    return SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst) == 0;
  }
  bool ok = CopyParts(renderer_, entry.texture, entry.plan.blended, x, y);
  if (entry.inside) {
    const SDL_Rect& r = entry.plan.inside;
    const SDL_Rect src{1, 0, r.w, r.h};
    const SDL_FRect dst{x + r.x, y + r.y, static_cast<float>(r.w), static_cast<float>(r.h)};
    ok = SDL_RenderCopyF(renderer_, entry.inside, &src, &dst) == 0 && ok;
  }
  return ok;
}

bool ArtCache::CopyTurned(const Entry& entry, double degrees, bool mirrored, engine::Vec3 centre, Uint8 opacity) {
  const Turn turn{entry.cx, entry.cy, centre.x, centre.y, degrees, mirrored};
  SDL_Rect box = TurnedBox(entry.w, entry.h, turn);
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&box, &clip, &box)) return true;
  }
  if (box.w <= 0 || box.h <= 0) return true;
  if (!turned_ || box.w > turnedW_ || box.h > turnedH_) {
    if (turned_) SDL_DestroyTexture(turned_);
    turnedW_ = std::max(turnedW_, box.w);
    turnedH_ = std::max(turnedH_, box.h);
    turned_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, turnedW_, turnedH_);
    if (!turned_) {
      turnedW_ = turnedH_ = 0;
      return false;
    }
    SDL_SetTextureBlendMode(turned_, SDL_BLENDMODE_BLEND);
  }
  // Locking waits for the copies already asked of it to be made.
  const SDL_Rect area{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(turned_, &area, &pixels, &pitch) != 0) return false;
  TurnPixels(entry.pixels, turn, box, static_cast<Uint32*>(pixels), pitch);
  SDL_UnlockTexture(turned_);
  SDL_SetTextureAlphaMod(turned_, opacity);
  return SDL_RenderCopy(renderer_, turned_, &area, &box) == 0;
}

bool ArtCache::CopyScaled(const Entry& entry, engine::Vec3 centre, float fx, float fy) {
  const SDL_FRect dst{centre.x - entry.cx * fx, centre.y - entry.cy * fy, entry.w * fx, entry.h * fy};
  return SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst) == 0;
}

void ArtCache::Release(Entry& entry) {
  SDL_DestroyTexture(entry.texture);
  if (entry.inside) SDL_DestroyTexture(entry.inside);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
  entry = {};
}

void ArtCache::Clear() {
  for (auto& [key, entry] : textures_) Release(entry);
  textures_.clear();
  if (turned_) SDL_DestroyTexture(turned_);
  turned_ = nullptr;
  turnedW_ = turnedH_ = 0;
}

void ArtCache::HeldStill(const void* identity) {
  if (auto it = seen_.find(identity); it != seen_.end()) it->second.frame = frame_;
}

bool ArtCache::DrewCopied(const void* identity) const {
  const auto it = seen_.find(identity);
  return it != seen_.end() && it->second.copied;
}

void ArtCache::EndFrame() {
  ++frame_;
  for (auto it = seen_.begin(); it != seen_.end();)
    it = frame_ - it->second.frame > 2 ? seen_.erase(it) : std::next(it);
  const bool full = textures_.size() > kMaxTextures;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const long idle = frame_ - it->second.lastUsed;
    if (idle > kKeepFrames || (full && idle > 1)) {
      Release(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

ArtCache::Entry* ArtCache::Paint(const Key& key, const std::string& sprite, float w, float h, engine::Color color,
                                 const engine::Affine2& shape, const engine::Vec3* shadowOffset, bool shadowOnly) {
  // The painted extent: the picture's box through the shape (and its
  // shadow's beside it), plus room for the soft edges.
  const float hw = (std::fabs(shape.a) * w + std::fabs(shape.c) * h) / 2;
  const float hh = (std::fabs(shape.b) * w + std::fabs(shape.d) * h) / 2;
  const float margin = shadowOnly ? kShadowMargin : kMargin;
  float left = -hw - margin, right = hw + margin, top = -hh - margin, bottom = hh + margin;
  if (shadowOffset) {
    left = std::min(left, shadowOffset->x - hw - kShadowMargin);
    right = std::max(right, shadowOffset->x + hw + kShadowMargin);
    top = std::min(top, shadowOffset->y - hh - kShadowMargin);
    bottom = std::max(bottom, shadowOffset->y + hh + kShadowMargin);
  }
  const float cx = std::ceil(-left), cy = std::ceil(-top);
  const int tw = static_cast<int>(cx + std::ceil(right)), th = static_cast<int>(cy + std::ceil(bottom));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  if (SDL_Renderer* painter = SDL_CreateSoftwareRenderer(surface)) {
    SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_BLEND);
    engine::Affine2 toTexture = shape;
    toTexture.tx = cx;
    toTexture.ty = cy;
    const float ppu = std::sqrt(std::hypot(shape.a, shape.b) * std::hypot(shape.c, shape.d));
    std::vector<SDL_Vertex> scratch;
    std::vector<int> run;
    if (shadowOffset) {
      engine::Affine2 under = toTexture;
      under.tx += shadowOffset->x;
      under.ty += shadowOffset->y;
      PaintMeshInBands(painter, BuildMatchShadow(w, h, kShadowAlpha, ppu), under, scratch, run);
    }
    if (shadowOnly)
      PaintMeshInBands(painter, BuildMatchShadow(w, h, kShadowAlpha, ppu), toTexture, scratch, run);
    else
      PaintMeshInBands(painter, BuildSprite(sprite, w, h, color, ppu), toTexture, scratch, run);
    SDL_RenderPresent(painter);
    SDL_DestroyRenderer(painter);
  }
  Unpremultiply(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Smooth when a turning copy samples it.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++paints_;
  Entry& entry = textures_[key];
  entry = {texture, surface, tw, th, cx, cy, frame_, {}, nullptr};
  Plan(entry, surface);
  return &entry;
}

ArtCache::Entry* ArtCache::Fade(const Key& key, const Entry& opaque) {
  SDL_Surface* faded = FadedCopy(opaque.pixels, static_cast<Uint32>(std::get<kOpacity>(key)));
  if (!faded) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, faded);
  if (!texture) {
    SDL_FreeSurface(faded);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Entry& entry = textures_[key];
  entry = {texture, nullptr, opaque.w, opaque.h, opaque.cx, opaque.cy, frame_, {}, nullptr};
  Plan(entry, faded);
  SDL_FreeSurface(faded);
  return &entry;
}

bool ArtCache::DrawTurning(const Key& key, const std::string& sprite, float w, float h, engine::Color color,
                           const engine::Affine2& toPixels, double angle, bool mirrored, bool castsShadow,
                           engine::Vec3 shadowOffset) {
  const float sx = std::get<3>(key) / 64.0f, sy = std::get<4>(key) / 64.0f;
  const engine::Affine2 upright{sx, 0, 0, -sy, 0, 0};
  const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
  const int opacity = std::get<kOpacity>(key);
  auto copy = [&](Key k, bool shadowOnly, engine::Vec3 at) {
    std::get<5>(k) = 0;
    std::get<6>(k) = false;
    std::get<8>(k) = std::get<9>(k) = shadowOnly ? -(1 << 29) : (1 << 30);
    std::get<kOpacity>(k) = 255;
    Entry* entry = nullptr;
    if (auto it = textures_.find(k); it != textures_.end())
      entry = &it->second;
    else
      entry = Paint(k, sprite, w, h, {color.r, color.g, color.b, 1}, upright, nullptr, shadowOnly);
    if (!entry) return false;
    entry->lastUsed = frame_;
    if (entry->pixels) return CopyTurned(*entry, angle, mirrored, at, static_cast<Uint8>(opacity));
    SDL_SetTextureAlphaMod(entry->texture, static_cast<Uint8>(opacity));
    const SDL_FRect dst{at.x - entry->cx, at.y - entry->cy, static_cast<float>(entry->w), static_cast<float>(entry->h)};
    const SDL_FPoint pivot{entry->cx, entry->cy};
    const bool ok = SDL_RenderCopyExF(renderer_, entry->texture, nullptr, &dst, angle, &pivot,
                                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
    SDL_SetTextureAlphaMod(entry->texture, 255);
    return ok;
  };
  if (castsShadow && !copy(key, true, {centre.x + shadowOffset.x, centre.y + shadowOffset.y, 0})) return false;
  return copy(key, false, centre);
}

bool ArtCache::Draw(const std::string& sprite, float w, float h, engine::Color color, const engine::Affine2& toPixels,
                    bool castsShadow, engine::Vec3 shadowOffset, const void* identity) {
  w = std::fabs(w);
  h = std::fabs(h);
  // The scale is painted, to a 64th of a pixel per unit, so equal pictures
  // share one texture.
  const float sx = std::round(std::hypot(toPixels.a, toPixels.b) * 64) / 64;
  const float sy = std::round(std::hypot(toPixels.c, toPixels.d) * 64) / 64;
  if (sx * w < 0.05f || sy * h < 0.05f) return true;
  // The turn is painted too, to an eighth of a degree (a fifth of a pixel at
  // the tip of the longest match): a software copy that turns is slow, and
  // still pictures keep one angle.
  const double angle = std::atan2(toPixels.b, toPixels.a) * 180.0 / 3.14159265358979323846;
  const int steps = static_cast<int>(std::lround(angle * kAngleSteps)) % (360 * kAngleSteps);
  // Output pixels flip y once, so an unmirrored picture has a negative determinant.
  const bool mirrored = (toPixels.a * toPixels.d - toPixels.b * toPixels.c) > 0;
  // Painted in its colour: a copy that tints takes the software renderer's
  // slow path, and panels, stars and the hand mix their colour with white or
  // fixed ink anyway. Likewise faded: every part fades as one.
  const Uint32 colorKey = (ColorByte(color.r) << 16) | (ColorByte(color.g) << 8) | ColorByte(color.b);
  constexpr int kNoShadow = 1 << 30;
  const int opacity = ColorByte(color.a);
  if (opacity == 0) return true;
  const Key key{sprite,   Quantized(w, 1024), Quantized(h, 1024),
                Quantized(sx, 64), Quantized(sy, 64), steps, mirrored, colorKey,
                castsShadow ? Quantized(shadowOffset.x, 4) : kNoShadow,
                castsShadow ? Quantized(shadowOffset.y, 4) : kNoShadow, opacity};
  Key opaqueKey = key;
  std::get<kOpacity>(opaqueKey) = 255;

  Seen* seen = nullptr;
  if (identity) {
    // Turned differently last frame: still turning, so not worth painting.
    seen = &seen_[identity];
    const bool recent = seen->frame == frame_ - 1 && !textures_.count(key);
    const bool turning = recent && seen->turn != steps;
    // Scaled differently at the same turn: still growing or shrinking, so
    // copied scaled from the painting it grows from, up to twice or half
    // its size.
    Entry* from = nullptr;
    float fx = 1, fy = 1;
    if (recent && !turning && (seen->scaleX != std::get<3>(key) || seen->scaleY != std::get<4>(key)))
      if (auto it = textures_.find(seen->from); it != textures_.end() && std::get<3>(seen->from) > 0 &&
                                                std::get<4>(seen->from) > 0) {
        Key scaled = key;
        std::get<3>(scaled) = std::get<3>(seen->from);
        std::get<4>(scaled) = std::get<4>(seen->from);
        fx = static_cast<float>(std::get<3>(key)) / static_cast<float>(std::get<3>(seen->from));
        fy = static_cast<float>(std::get<4>(key)) / static_cast<float>(std::get<4>(seen->from));
        if (scaled == seen->from && std::max(fx, fy) <= 2 && std::min(fx, fy) >= 0.5f) from = &it->second;
      }
    seen->turn = steps;
    seen->scaleX = std::get<3>(key);
    seen->scaleY = std::get<4>(key);
    seen->frame = frame_;
    seen->copied = turning || from;
    if (turning) return DrawTurning(key, sprite, w, h, color, toPixels, angle, mirrored, castsShadow, shadowOffset);
    if (from) {
      from->lastUsed = frame_;
      return CopyScaled(*from, toPixels.Apply({0, 0, 0}), fx, fy);
    }
  }

  Entry* entry = nullptr;
  if (auto it = textures_.find(key); it != textures_.end()) {
    entry = &it->second;
  } else if (auto base = textures_.find(opaqueKey); base != textures_.end() && base->second.pixels) {
    base->second.lastUsed = frame_;
    entry = Fade(key, base->second);
    if (!entry) return false;
  } else {
    // Local x runs along the turn on screen; local y a quarter turn back
    // (screen y points down), or forward when mirrored. Right angles exactly.
    const double turn = steps * (3.14159265358979323846 / 180.0 / kAngleSteps);
    float cs = static_cast<float>(std::cos(turn)), sn = static_cast<float>(std::sin(turn));
    if (steps % (90 * kAngleSteps) == 0) {
      cs = std::round(cs);
      sn = std::round(sn);
    }
    const float m = mirrored ? -1.0f : 1.0f;
    const engine::Affine2 shape{sx * cs, sx * sn, sy * sn * m, -sy * cs * m, 0, 0};
    const engine::Vec3 offset{std::get<8>(key) / 4.0f, std::get<9>(key) / 4.0f, 0};
    entry = Paint(opaqueKey, sprite, w, h, {color.r, color.g, color.b, 1}, shape, castsShadow ? &offset : nullptr);
    if (entry && opacity != 255) entry = Fade(key, *entry);
    if (!entry) return false;
  }
  entry->lastUsed = frame_;
  if (seen) seen->from = key;

  const engine::Vec3 centre = toPixels.Apply({0, 0, 0});
  // Whole pixels, rounded rather than cut, keep the copy where the shape is.
  return Copy(*entry, std::round(centre.x - entry->cx), std::round(centre.y - entry->cy));
}

}  // namespace platform_sdl
