#include "platform/sdl/copy_plan.h"

#include <algorithm>

namespace platform_sdl {
namespace {

// A copy costs SDL about what blending this many clear pixels does.
constexpr long kCopyCost = 340;

Uint32 AlphaAt(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
}

// Cut the area of s into bands of rows, each cut to the columns that hold
// anything, so that the copies and the pixels they blend cost least.
void PlanBands(const SDL_Surface* s, SDL_Rect area, std::vector<SDL_Rect>& out) {
  if (area.w <= 0 || area.h <= 0) return;
  // The first and last column with anything in each row (left > right: none).
  std::vector<int> left(area.h, area.x + area.w), right(area.h, area.x - 1);
  for (int r = 0; r < area.h; ++r)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (AlphaAt(s, x, area.y + r) != 0) {
        left[r] = std::min(left[r], x);
        right[r] = x;
      }
  // cost[i]: the cheapest plan of the first i rows; from[i]: where its last band starts.
  std::vector<long> cost(area.h + 1, 0);
  std::vector<int> from(area.h + 1, 0);
  for (int i = 1; i <= area.h; ++i) {
    cost[i] = -1;
    int lo = area.x + area.w, hi = area.x - 1;
    for (int j = i - 1; j >= 0; --j) {
      lo = std::min(lo, left[j]);
      hi = std::max(hi, right[j]);
      const long band = hi < lo ? 0 : kCopyCost + static_cast<long>(hi - lo + 1) * (i - j);
      if (cost[i] < 0 || cost[j] + band < cost[i]) {
        cost[i] = cost[j] + band;
        from[i] = j;
      }
    }
  }
  const size_t first = out.size();
  for (int i = area.h; i > 0; i = from[i]) {
    int lo = area.x + area.w, hi = area.x - 1;
    for (int r = from[i]; r < i; ++r) {
      lo = std::min(lo, left[r]);
      hi = std::max(hi, right[r]);
    }
    if (hi >= lo) out.push_back({lo, area.y + from[i], hi - lo + 1, i - from[i]});
  }
  std::reverse(out.begin() + static_cast<long>(first), out.end());
}

}  // namespace

SDL_Rect LargestOpaqueRect(const SDL_Surface* s) {
  SDL_Rect best{0, 0, 0, 0};
  // Per column, how many opaque pixels end at the current row; each row's
  // largest rectangle standing on it, from a stack of rising heights.
  std::vector<int> height(s->w + 1, 0), stack;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) height[x] = AlphaAt(s, x, y) == 255 ? height[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= s->w; ++x) {
      while (!stack.empty() && height[stack.back()] >= height[x]) {
        const int h = height[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (h * (x - left) > best.w * best.h) best = {left, y - h + 1, x - left, h};
      }
      stack.push_back(x);
    }
  }
  return best;
}

bool CopyParts(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Rect>& parts, float x, float y) {
  bool ok = true;
  for (const SDL_Rect& part : parts) {
    const SDL_FRect dst{x + part.x, y + part.y, static_cast<float>(part.w), static_cast<float>(part.h)};
    ok = SDL_RenderCopyF(renderer, texture, &part, &dst) == 0 && ok;
  }
  return ok;
}

SDL_Surface* FadedCopy(const SDL_Surface* painting, Uint32 opacity) {
  SDL_Surface* faded = SDL_DuplicateSurface(const_cast<SDL_Surface*>(painting));
  if (!faded) return nullptr;
  for (int y = 0; y < faded->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(faded->pixels) + y * faded->pitch);
    for (int x = 0; x < faded->w; ++x) {
      const Uint32 a = ((row[x] >> 24) * opacity + 127) / 255;
      row[x] = (a << 24) | (row[x] & 0xffffffu);
    }
  }
  return faded;
}

CopyPlan PlanCopy(const SDL_Surface* painting, int minInside) {
  CopyPlan plan;
  SDL_Rect r = LargestOpaqueRect(painting);
  if (r.w * r.h < minInside) {
    PlanBands(painting, {0, 0, painting->w, painting->h}, plan.blended);
    return plan;
  }
  plan.inside = r;
  // Above, below, then left and right of the inside.
  PlanBands(painting, {0, 0, painting->w, r.y}, plan.blended);
  PlanBands(painting, {0, r.y + r.h, painting->w, painting->h - r.y - r.h}, plan.blended);
  PlanBands(painting, {0, r.y, r.x, r.h}, plan.blended);
  PlanBands(painting, {r.x + r.w, r.y, painting->w - r.x - r.w, r.h}, plan.blended);
  return plan;
}

}  // namespace platform_sdl
