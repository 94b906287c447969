#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input.h"
#include "engine/ui.h"

namespace presentation {

// The scroll list of the level and stage panels: the engine's list, whose
// drag-begin and drag-end events (raised after its own handling of the drag)
// are passed on to the buttons inside it, so that a release that ends a
// scroll is not taken for a press.
class ScrollRectEx : public engine::ScrollList {
 public:
  using ScrollRectExEvent = std::vector<std::function<void(engine::PointerEvent&)>>;

  // Pass the list's two drag events on to the listeners.
  void Awake() override;

  // Call listener with true when a drag of the list begins and false when it
  // ends; key names the listener for RemoveDragListener.
  void AddDragListener(const void* key, std::function<void(bool dragging)> listener);
  void RemoveDragListener(const void* key);
  bool dragging() const { return dragging_; }

 private:
  void Raise(bool dragging);
  std::map<const void*, std::function<void(bool)>> listeners_;
  bool dragging_ = false;
};

}  // namespace presentation
