#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace board {

// One object of the board as it lay when the snapshot was taken: enough to build it again
// from its template.
struct BoardObjectState {
  long creationOrder = 0;    // objects are rebuilt in this order, so lookups by tag list
                             // them as before
  std::string templatePath;  // "Matches/matchA" ...
  std::string tag;
  bool active = true;
  engine::Vec3 position;
  float rotation = 0;
  engine::Vec3 scale{1, 1, 1};
  bool catchesPresses = true;
};

// What a player's lift or place changes on the screen, as it was before it: the board's
// objects in their child order (outlines in front, drawn behind), where the slots are, and the
// header. The rules keep their own step (BoardState).
struct BoardSnapshot {
  std::vector<BoardObjectState> objects;
  std::map<std::string, std::string> positions;
  std::string header;
};

}  // namespace board
