// Every JSON text the game reads from a file or a resource goes through ParseBoundedJson, so that
// no such text can nest deeper than the game's own files ever do (a value nested thousands deep
// would make writing it back explode in size, and past some depth overflow the stack), nor hold
// an object of more members than the caller allows.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The deepest nesting of arrays and objects any of the game's JSON files may hold: the game's
// own files nest at most four deep.
inline constexpr int kMaxJsonDepth = 32;

inline constexpr std::size_t kAnyNumberOfMembers = std::numeric_limits<std::size_t>::max();

// Return the JSON value of `text`, or a discarded value (is_discarded()) when the text is not
// JSON, nests deeper than kMaxJsonDepth, or has an object of more than `maxMembers` members.
// The time taken grows with the text's length only.
template <class Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text, std::size_t maxMembers = kAnyNumberOfMembers) {
  bool beyond = false;
  std::vector<std::size_t> members;  // of each object being read, by its depth
  auto watch = [&](int depth, typename Json::parse_event_t event, Json&) {
    using Event = typename Json::parse_event_t;
    if (beyond) return false;  // nothing more is kept once the text is refused
    const auto at = static_cast<std::size_t>(depth);
    if (event == Event::object_start || event == Event::array_start) {
      if (depth >= kMaxJsonDepth) beyond = true;
      if (members.size() <= at) members.resize(at + 1);
      members[at] = 0;
    } else if (event == Event::key && at >= 1 && ++members[at - 1] > maxMembers) {
      beyond = true;
    }
    return !beyond;
  };
  Json parsed = Json::parse(text, watch, false);
  if (beyond) return Json(Json::value_t::discarded);
  return parsed;
}

}  // namespace engine
