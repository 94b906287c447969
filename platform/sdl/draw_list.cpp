/*
 * Walks the world's objects once, collecting visible sprites in one list and canvas graphics in a
 * group per canvas, then sorts both and flattens them into one drawing list. The items point at
 * the world's own components, so the list must be used before any of those is destroyed.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <map>

namespace platform_sdl {
namespace {

bool Drawable(const engine::Graphic* g) {
  return dynamic_cast<const engine::Image*>(g) || dynamic_cast<const engine::RawImage*>(g) ||
         dynamic_cast<const engine::Text*>(g);
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const engine::World& world) {
  std::vector<const engine::SpriteRenderer*> sprites;
  struct CanvasGroup {
    const engine::Canvas* canvas;
    std::vector<const engine::Graphic*> graphics;
  };
  std::vector<CanvasGroup> groups;
  // Holds positions in groups rather than pointers, which a growing vector would invalidate; the
  // positions are good only until groups is sorted.
  std::map<const engine::Canvas*, size_t> groupOf;

  for (const engine::GameObject* go : world.DrawOrder()) {
    if (!go->activeInHierarchy()) continue;
    for (const auto& component : go->components()) {
      if (!component->enabled) continue;
      if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
        if (sprite->color.a > 0) sprites.push_back(sprite);
        continue;
      }
      auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
      if (!graphic || graphic->color.a <= 0 || !Drawable(graphic)) continue;
      const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
      if (!canvas || !canvas->enabled) continue;
      // A new canvas is given the current size as its position, say 2, which is the slot the
      // push_back then fills.
      auto [it, added] = groupOf.try_emplace(canvas, groups.size());
      if (added) groups.push_back({canvas, {}});
      groups[it->second].graphics.push_back(graphic);
    }
  }

  // Stable, so sprites with orders 1, 0, 1 come out second, first, third.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  std::stable_sort(groups.begin(), groups.end(),
                   [](const CanvasGroup& a, const CanvasGroup& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });

  std::vector<DrawItem> out;
  for (auto* s : sprites) out.push_back({s, nullptr});
  for (const CanvasGroup& g : groups)
    for (auto* graphic : g.graphics) out.push_back({nullptr, graphic});
  return out;
}

}  // namespace platform_sdl
