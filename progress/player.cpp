/*
 * Turns the player record into JSON and back, with the same templates serving the ordered and the
 * sorted JSON type. Writing lists the members one after another; reading finds each by name and
 * lets the field's type choose the Read overload that checks the value. A value that fails its
 * check throws SaveFormatError, and the record passed in is replaced only after the last member
 * has been read.
 */
#include "progress/player.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "progress/save_format_error.h"

namespace progress {
namespace {

// Only ordered_json keeps the order of these lines; nlohmann::json sorts its members by name.
template <class Json>
void WriteMembers(Json& json, const Player& player) {
  json = Json::object();
  json["levelOpen"] = player.levelOpen;
  json["stars"] = player.stars;
  json["isReview"] = player.isReview;
  json["isSoundOn"] = player.isSoundOn;
  json["isFirst"] = player.isFirst;
  json["hints"] = player.hints;
  json["waitDelta"] = player.waitDelta;
  json["exitTimeStr"] = player.exitTimeStr;
  json["startTimeStr"] = player.startTimeStr;
  json["clearCount"] = player.clearCount;
  json["stageVersion"] = player.stageVersion;
  json["curVersion"] = player.curVersion;
}

[[noreturn]] void WrongType(const char* name, const char* wanted) {
  throw SaveFormatError(std::string("player member \"") + name + "\" is not " + wanted);
}

template <class Json>
void Read(const Json& value, const char* name, bool& field) {
  if (!value.is_boolean()) WrongType(name, "true or false");
  field = value.template get<bool>();
}

template <class Json>
void Read(const Json& value, const char* name, std::int32_t& field) {
  // The library holds whole numbers as signed or unsigned 64-bit, and each kind is compared in its
  // own type: 18446744073709551615 taken as signed would become -1 and pass. 3000000000 is refused
  // as too large, 2.0 because it is a float.
  const bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned()
                         ? value.template get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                         : value.template get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                               value.template get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
  if (!fits) WrongType(name, "a 32-bit whole number");
  field = static_cast<std::int32_t>(value.template get<std::int64_t>());
}

template <class Json>
void Read(const Json& value, const char* name, std::string& field) {
  if (!value.is_string()) WrongType(name, "a text");
  field = value.template get<std::string>();
}

// Made once, at the first list read; ReadList takes the least length and the fill values from it.
const Player& NewRecord() {
  static const Player record;
  return record;
}

template <class Json, class Element>
void ReadList(const Json& value, const char* name, std::vector<Element>& field,
              const std::vector<Element>& newRecord) {
  if (!value.is_array()) WrongType(name, "a list");
  std::vector<Element> list;
  list.reserve(std::max(value.size(), newRecord.size()));
  for (const auto& item : value) {
    // A local element is needed because a slot of a vector of bool cannot bind to the bool& that
    // Read takes.
    Element element{};
    Read(item, name, element);
    list.push_back(element);
  }
  // With levelOpen stored as two values, the slots from index 2 on get the new record's true; a
  // list longer than the new record's keeps its extra values.
  for (std::size_t i = list.size(); i < newRecord.size(); ++i) list.push_back(newRecord[i]);
  field = std::move(list);
}

template <class Json>
void Read(const Json& value, const char* name, std::vector<bool>& field) {
  ReadList(value, name, field, NewRecord().levelOpen);
}

template <class Json>
void Read(const Json& value, const char* name, std::vector<std::int32_t>& field) {
  ReadList(value, name, field, NewRecord().stars);
}

// The Read overloads have to stand above this template: the JSON and field types do not bring this
// namespace into the lookup, so one added below would not be found.
template <class Json, class Field>
void ReadIfPresent(const Json& json, const char* name, Field& field) {
  const auto found = json.find(name);
  // A member stored as null counts as present and fails its type check.
  if (found != json.end()) Read(*found, name, field);
}

template <class Json>
void ReadMembers(const Json& json, Player& player) {
  if (!json.is_object()) throw SaveFormatError("the player record is not a JSON object");
  // All or nothing: a wrong member leaves the caller's record as it was.
  Player read = player;
  ReadIfPresent(json, "levelOpen", read.levelOpen);
  ReadIfPresent(json, "stars", read.stars);
  ReadIfPresent(json, "isReview", read.isReview);
  ReadIfPresent(json, "isSoundOn", read.isSoundOn);
  ReadIfPresent(json, "isFirst", read.isFirst);
  ReadIfPresent(json, "hints", read.hints);
  ReadIfPresent(json, "waitDelta", read.waitDelta);
  ReadIfPresent(json, "exitTimeStr", read.exitTimeStr);
  // The moment in memory is the one the text names, so the present's wait, kept
  // against it, means the same once the record is read again.
  if (const std::optional<DateTime> exit = ParseDateTime(read.exitTimeStr)) read.exitTime = *exit;
  ReadIfPresent(json, "startTimeStr", read.startTimeStr);
  ReadIfPresent(json, "clearCount", read.clearCount);
  ReadIfPresent(json, "stageVersion", read.stageVersion);
  ReadIfPresent(json, "curVersion", read.curVersion);
  player = std::move(read);
}

}  // namespace

// The JSON library finds these four functions by name and signature through Player's namespace.
void to_json(nlohmann::ordered_json& json, const Player& player) { WriteMembers(json, player); }
void to_json(nlohmann::json& json, const Player& player) { WriteMembers(json, player); }
void from_json(const nlohmann::ordered_json& json, Player& player) { ReadMembers(json, player); }
void from_json(const nlohmann::json& json, Player& player) { ReadMembers(json, player); }

}  // namespace progress
