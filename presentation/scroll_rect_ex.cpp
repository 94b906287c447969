#include "presentation/scroll_rect_ex.h"

namespace presentation {

void ScrollRectEx::Awake() {
  onBeginDrag.push_back([this](engine::PointerEvent&) { Raise(true); });
  onEndDrag.push_back([this](engine::PointerEvent&) { Raise(false); });
}

void ScrollRectEx::AddDragListener(const void* key, std::function<void(bool)> listener) {
  listeners_[key] = std::move(listener);
}

void ScrollRectEx::RemoveDragListener(const void* key) { listeners_.erase(key); }

void ScrollRectEx::Raise(bool dragging) {
  dragging_ = dragging;
  // A listener may go away while the event runs: walk a copy.
  auto listeners = listeners_;
  for (auto& [key, listener] : listeners) listener(dragging);
}

}  // namespace presentation
