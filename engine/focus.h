// Keyboard focus: what a press from the keyboard can reach now, and which of
// those the arrow keys and Tab go to next. The choice works on centres in
// world units (the camera's logical space), so it runs headless.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class World;

// Marks an object that is no button but takes presses (a match on the board);
// its box collider gives its place.
class Focusable : public Component {};

// Puts an object, with everything under it, in a named group for the arrow keys (the board's
// slots, the tray row): an arrow goes to the nearest thing its way in the focused thing's own
// group first, and out of it only to something that lies straight that way. Objects with no
// group of their own or of an ancestor's form one group.
class FocusGroup : public Component {
 public:
  FocusGroup() = default;
  explicit FocusGroup(std::string groupName) : name(std::move(groupName)) {}
  std::string name;
};

// Marks a dialog's default button: it takes the ring when the dialog opens over the ring's
// place, and Enter presses it when nothing is in the ring.
class DefaultFocus : public Component {};

enum class FocusMove { Left, Right, Up, Down, Next, Previous };

struct FocusCandidate {
  GameObject* object = nullptr;
  Rect rect;        // world rectangle the ring goes around
  Vec3 pressPoint;  // where a finger pressing it would land
  std::string group;  // its FocusGroup's name
  bool isDefault = false;  // it has a DefaultFocus
};

// Return the index among rects reached from index `from` by `move`, or -1
// when nothing lies that way. Arrows go to the nearest rect whose centre
// lies their way, preferring one that overlaps the current one across the
// direction (up and down: unless another is wholly nearer); of those at one
// gap, the one whose centre is nearest. With groups (one name a rect), an
// arrow looks in the group of `from` first, then at the others whose centre
// lies straight that way (off to the side by at most a third as much). Next and Previous follow reading
// order (rows top to bottom, each left to right) and wrap around. With
// from = -1 every move gives the first in reading order.
int NextFocus(const std::vector<Rect>& rects, int from, FocusMove move, const std::vector<std::string>& groups = {});

// The indices of rects in reading order: rows from the top (centres within a
// quarter unit of a row's first centre share it), each row left to right.
std::vector<int> ReadingOrder(const std::vector<Rect>& rects);

// Everything a press can reach now: every interactable button and every
// Focusable of an active object whose centre is on screen and not covered
// (a press there would reach it, so an open dialog's shade leaves only the
// dialog's own buttons). Inside a scroll list, an item out of the list's
// window counts while the window itself is uncovered.
std::vector<FocusCandidate> FocusCandidates(const World& world);

// The world rectangle the ring goes around: for a button what a press on it
// hits (its own picture, or the first picture under it that takes touches,
// or a point at its place); for a Focusable the box around its collider.
Rect FocusRectOf(const GameObject* go);

// Scroll the list that holds go, if any, until go lies within its window.
void ScrollIntoView(const GameObject* go);

}  // namespace engine
