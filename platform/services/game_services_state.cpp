/*
 * Turns the local game services' state into JSON text and back, and loads it from disk.
 * ParseStateFile throws GameServicesStateError as soon as a member it reads has the wrong kind, so
 * a partly read state is never returned. ReadStateFileOrSetAside turns that error, and the file
 * errors it catches, into a warning and an empty state.
 */
#include "platform/services/game_services_state.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/durable_file.h"
#include "engine/json_reading.h"
#include "engine/log.h"
#include "engine/small_file.h"

namespace services {
namespace {

using Json = nlohmann::json;

Json Member(const Json& object, const char* name, const Json& absent) {
  const auto found = object.find(name);
  return found == object.end() ? absent : *found;
}

[[noreturn]] void Malformed(const std::string& what) { throw GameServicesStateError("game services file: " + what); }

}  // namespace

std::string StateFileText(const GameServicesState& state) {
  // Starting from an object keeps an empty map as {}; a default Json would be null, which
  // ParseStateFile rejects.
  Json leaderboards = Json::object();
  for (const auto& [id, best] : state.bestScores) leaderboards[id] = best;
  Json achievements = Json::object();
  for (const auto& [id, progress] : state.achievements)
    achievements[id] = {{"unlocked", progress.unlocked}, {"steps", progress.steps}};
  // Ids come from our own configuration, but a stray byte must not stop a save.
  return Json{{"leaderboards", leaderboards}, {"achievements", achievements}}.dump(
      2, ' ', false, Json::error_handler_t::replace);
}

// Absent members take defaults and unknown ones are ignored: {} gives an empty state, and an
// achievement stored as {"steps": 3} is read as locked with 3 steps.
GameServicesState ParseStateFile(std::string_view text) {
  const Json root = engine::ParseBoundedJson<Json>(text);
  if (root.is_discarded() || !root.is_object()) Malformed("not a JSON object");
  const Json empty = Json::object();
  GameServicesState state;

  // items() only refers to its object, so the copy Member returns needs a name that outlives the
  // loop.
  const Json leaderboards = Member(root, "leaderboards", empty);
  if (!leaderboards.is_object()) Malformed("\"leaderboards\" is not an object");
  for (const auto& [id, best] : leaderboards.items()) {
    // 42 passes, while 42.0 is a floating-point number to the library and is rejected.
    if (!best.is_number_integer()) Malformed("the score of " + id + " is not a whole number");
    state.bestScores[id] = best.get<std::int64_t>();
  }

  const Json achievements = Member(root, "achievements", empty);
  if (!achievements.is_object()) Malformed("\"achievements\" is not an object");
  for (const auto& [id, entry] : achievements.items()) {
    if (!entry.is_object()) Malformed("achievement " + id + " is not an object");
    const Json unlocked = Member(entry, "unlocked", Json(false));
    const Json steps = Member(entry, "steps", Json(0));
    if (!unlocked.is_boolean() || !steps.is_number_integer()) Malformed("achievement " + id + " has wrong members");
    state.achievements[id] = {unlocked.get<bool>(), steps.get<int>()};
  }
  return state;
}

GameServicesState ReadStateFileOrSetAside(const std::string& path) {
  std::string problem;
  try {
    if (engine::KindOf(path) == engine::FileCalls::Kind::Missing) return {};
    return ParseStateFile(engine::ReadSmallFile(path, kMaxStateFileBytes));
  } catch (const GameServicesStateError& error) {
    problem = error.what();
  } catch (const engine::FileReadError& error) {
    problem = std::string("game services file: ") + error.what();
  } catch (const engine::FileWriteError& error) {
    // This branch returns at once, so the file is left where it is and not set aside.
    engine::Log::Warn(std::string("game services file: ") + error.what() + "; starting afresh");
    return {};
  }
  // Keep the player's bytes: the next change would otherwise write over them.
  try {
    const std::string aside = engine::SetAside(path, "bad");
    engine::Log::Warn(problem + "; starting afresh, the old file is kept as " + aside);
  } catch (const engine::FileWriteError& error) {
    engine::Log::Warn(problem + "; starting afresh (" + error.what() + ")");
  }
  return {};
}

}  // namespace services
