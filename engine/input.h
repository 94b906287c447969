// Presses, drags and keys. A press goes to the top-most user-interface
// element that catches touches; when none is under it, a 2D ray cast into the
// world picks the object. Events bubble from the object hit up to its parents
// until a component handles them.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "engine/math.h"

namespace engine {

class GameObject;
class World;

struct PointerEvent {
  int pointerId = 0;
  Vec3 position;       // world point now
  Vec3 pressPosition;  // world point of the press
  Vec3 delta;          // movement since the last event
  GameObject* target = nullptr;   // what the press hit
  GameObject* pressed = nullptr;  // the object that took the press
  bool dragging = false;
};

// A component that can follow the drag of a press it took: once the pointer travels past
// the drag threshold, the components from the pressed object up are offered the drag, and the
// first that takes it receives every move in Component::OnDrag and the end in OnEndDrag.
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
  // Return true to take the drag.
  virtual bool OnBeginDrag(PointerEvent& event) = 0;
  // The pointer was released at the end of the drag (after OnPointerUp).
  virtual void OnEndDrag(PointerEvent&) {}
};

class Input {
 public:
  explicit Input(World& world) : world_(world) {}

  // When off, only the first pointer is followed.
  bool multiTouchEnabled = true;
  // World distance a press must travel before it becomes a drag.
  float dragThreshold = 0.12f;

  void PointerDown(int pointerId, Vec3 worldPoint);
  void PointerMove(int pointerId, Vec3 worldPoint);
  void PointerUp(int pointerId, Vec3 worldPoint);
  // A press at from, moved in steps to to, and released there.
  void Drag(Vec3 from, Vec3 to, int steps = 8);
  // A press and release at one point.
  void Tap(Vec3 worldPoint) {
    PointerDown(0, worldPoint);
    PointerUp(0, worldPoint);
  }

  // A mouse wheel turn over the point: the scroll list that holds what is
  // under it scrolls its content up by amount world units (down when negative).
  void Wheel(Vec3 worldPoint, float amount);

  // The top-most touch-catching UI element under the point, or nullptr.
  GameObject* HitTestUi(Vec3 worldPoint) const;
  // What a press at the point would reach: UI first, then the world.
  GameObject* HitTest(Vec3 worldPoint) const;

  // Keys by name ("escape", "h", "r", ...): pressed this frame.
  void PressKey(const std::string& key) {
    keysDown_.insert(key);
    NoteInput();
  }
  bool GetKeyDown(const std::string& key) const { return keysDown_.count(key) != 0; }
  // Return true if key went down this frame and nobody took it yet; it is
  // taken now (GetKeyDown no longer sees it).
  bool TakeKeyDown(const std::string& key) { return keysDown_.erase(key) != 0; }
  // Text typed this frame, as the keyboard composes it (UTF-8); taken by the first reader.
  void TypeText(const std::string& text) {
    typed_ += text;
    NoteInput();
  }
  std::string TakeTypedText() { return std::exchange(typed_, {}); }
  // A text field takes typing this frame: it says so every frame it is being edited.
  void WantTextEntry() { wantsTextEntry_ = true; }
  // A field took typing in the last frame: the platform shows its keyboard while this holds.
  bool TextEntryWanted() const { return textEntryWanted_; }
  void EndFrame() {
    keysDown_.clear();
    typed_.clear();
    textEntryWanted_ = std::exchange(wantsTextEntry_, false);
  }

 private:
  // Wake the loop: input is handled in the next step.
  void NoteInput();
  World& world_;
  bool down_ = false;
  int activePointer_ = -1;
  PointerEvent current_;
  GameObject* dragHandler_ = nullptr;
  bool exited_ = false;
  std::set<std::string> keysDown_;
  std::string typed_;
  bool wantsTextEntry_ = false;   // this frame so far
  bool textEntryWanted_ = false;  // the last whole frame
};

}  // namespace engine
