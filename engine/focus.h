// Keyboard focus: what a press from the keyboard can reach now, and which of
// those the arrow keys and Tab go to next. The choice works on centres in
// world units (the camera's logical space), so it runs headless.
#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class World;

// Marks an object that is no button but takes presses (a match on the board);
// its box collider gives its place.
class Focusable : public Component {};

enum class FocusMove { Left, Right, Up, Down, Next, Previous };

struct FocusCandidate {
  GameObject* object = nullptr;
  Rect rect;        // world rectangle the ring goes around
  Vec3 pressPoint;  // where a finger pressing it would land
};

// Return the index among rects reached from index `from` by `move`, or -1
// when nothing lies that way. Arrows go to the nearest rect whose centre
// lies their way, preferring one that overlaps the current one across the
// direction (up and down: unless another is wholly nearer); Next and Previous
// follow reading order (rows top to bottom, each left to right) and wrap
// around. With from = -1 every move gives the first in reading order.
int NextFocus(const std::vector<Rect>& rects, int from, FocusMove move);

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
