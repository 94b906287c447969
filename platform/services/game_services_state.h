#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace services {

struct AchievementProgress {
  bool unlocked = false;
  int steps = 0;
  bool operator==(const AchievementProgress&) const = default;
};

// What the local game services remember for the player, by platform id.
struct GameServicesState {
  std::map<std::string, std::int64_t> bestScores;
  std::map<std::string, AchievementProgress> achievements;
  bool operator==(const GameServicesState&) const = default;
};

class GameServicesStateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Return the file text of state:
// {"leaderboards": {id: best}, "achievements": {id: {"unlocked": b, "steps": n}}}.
std::string StateFileText(const GameServicesState& state);
// Return the state of a file text; throws GameServicesStateError when the
// text is not of that form.
GameServicesState ParseStateFile(std::string_view text);

// A state file larger than this is not read.
inline constexpr std::size_t kMaxStateFileBytes = 1 << 20;

// Return the state stored in the file at path (empty when there is none). A
// file that cannot be read or parsed is set aside whole as
// path + ".bad-YYYYmmdd-HHMMSS" (never over an older copy) and the state
// starts empty: the services can do without it.
GameServicesState ReadStateFileOrSetAside(const std::string& path);

}  // namespace services
