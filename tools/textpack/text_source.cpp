/*
 * Turns JSON text tables into ordered key/text lists and checks them against the game's key list
 * and against each other. Problems are appended as messages to a list owned by the caller, so one
 * run can report many mistakes and the caller decides whether to stop. Parsing comes first, since
 * both checks read the entries it fills. Both checks extract placeholder indices with the same
 * scanner and compare them as sets, so order and repetition within a text do not matter.
 */
#include "tools/textpack/text_source.h"

#include <nlohmann/json.hpp>

#include <map>

#include "progress/localization_keys.h"

namespace textpack {
namespace {

std::string Describe(const std::set<int>& indices) {
  std::string text = "{";
  for (int index : indices) {
    // A size above 1 means an index already follows the opening brace, so 0 and 2 give "{0, 2}"
    // and an empty set gives "{}".
    if (text.size() > 1) text += ", ";
    text += std::to_string(index);
  }
  return text + "}";
}

// Arguments are numbered from zero: a count of 2 gives {0, 1}, and a count of 0 gives the empty
// set.
std::set<int> Expected(int argumentCount) {
  std::set<int> indices;
  for (int i = 0; i < argumentCount; ++i) indices.insert(i);
  return indices;
}

}  // namespace

TextSource ParseTextSource(std::string_view json, std::string origin, std::vector<std::string>& problems) {
  TextSource source{std::move(origin), {}};
  std::set<std::string> seen;
  std::vector<std::string> duplicates;
  // The library keeps the last of two equal keys silently; a source that
  // names a key twice is a mistake worth stopping the build for.
  auto watchKeys = [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
    // Depth 1 is the top-level object, so a name repeated inside a nested object is not counted as
    // a duplicate key.
    if (depth == 1 && event == nlohmann::ordered_json::parse_event_t::key) {
      const std::string key = parsed.get<std::string>();
      if (!seen.insert(key).second) duplicates.push_back(key);
    }
    // Returning false would make the parser drop the element.
    return true;
  };
  nlohmann::ordered_json table;
  try {
    table = nlohmann::ordered_json::parse(json.begin(), json.end(), watchKeys);
  } catch (const nlohmann::json::parse_error& error) {
    problems.push_back(source.origin + ": not valid JSON: " + error.what());
    return source;
  } catch (const nlohmann::json::exception& error) {
    // A number too large for a double (1e999) is valid JSON the library
    // will not hold; the texts hold no numbers anyway.
    problems.push_back(source.origin + ": cannot be read: " + error.what());
    return source;
  }
  if (!table.is_object()) {
    problems.push_back(source.origin + ": the top level must be a JSON object of texts");
    return source;
  }
  for (const std::string& key : duplicates) {
    problems.push_back(source.origin + ": key \"" + key + "\" is given more than once");
  }
  // Entries are gathered locally so that the loop can report every non-text value while the table
  // returned stays empty if one is found.
  std::vector<std::pair<std::string, std::string>> entries;
  bool allStrings = true;
  for (const auto& [key, value] : table.items()) {
    if (!value.is_string()) {
      problems.push_back(source.origin + ": the value of \"" + key + "\" is " + value.type_name() +
                         ", not a text");
      allStrings = false;
      continue;
    }
    entries.emplace_back(key, value.get<std::string>());
  }
  if (allStrings && duplicates.empty()) source.entries = std::move(entries);
  return source;
}

std::set<int> PlaceholdersOf(std::string_view text, std::string_view where, std::vector<std::string>& problems) {
  std::set<int> indices;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      problems.push_back(std::string(where) + ": a lone '}' (write \"}}\" for a brace)");
      continue;
    }
    if (c != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t close = i + 1;
    while (close < text.size() && text[close] >= '0' && text[close] <= '9') ++close;
    // Accepts one or two digits closed by a brace: "{12}" passes, while "{}", "{123}" and "{x}" do
    // not. The two-digit limit also keeps std::stoi within range.
    if (close == i + 1 || close >= text.size() || text[close] != '}' || close - i - 1 > 2) {
      problems.push_back(std::string(where) +
                         ": a '{' that does not start a placeholder like {0} (write \"{{\" for a brace)");
      // Scanning resumes just after the '{', so "{x}" also gets a message for its '}'.
      continue;
    }
    indices.insert(std::stoi(std::string(text.substr(i + 1, close - i - 1))));
    // Skips to the closing brace, which would otherwise be reported as a lone '}'.
    i = close;
  }
  return indices;
}

void CheckAgainstKeyList(const TextSource& source, std::vector<std::string>& problems) {
  std::map<std::string, const std::string*> texts;
  for (const auto& [key, text] : source.entries) texts[key] = &text;
  std::set<std::string_view> known;
  for (const Quorvel::LocalizationKey& key : Quorvel::kLocalizationKeys) {
    known.insert(key.name);
    const auto found = texts.find(std::string(key.name));
    if (found == texts.end()) {
      problems.push_back(source.origin + ": missing key \"" + std::string(key.name) + "\"");
      continue;
    }
    const std::string where = source.origin + ": \"" + std::string(key.name) + "\"";
    const std::set<int> used = PlaceholdersOf(*found->second, where, problems);
    const std::set<int> wanted = Expected(key.argumentCount);
    // With two arguments, "{1} {0} {1}" passes but "{1}" alone fails, because {0} is unused.
    if (used != wanted) {
      problems.push_back(where + " uses placeholders " + Describe(used) + " but the game passes " +
                         Describe(wanted));
    }
  }
  for (const auto& [key, text] : source.entries) {
    if (!known.contains(key)) {
      problems.push_back(source.origin + ": unknown key \"" + key + "\" (the game never shows it)");
    }
  }
}

void CheckLanguagesAgree(const std::vector<TextSource>& sources, std::vector<std::string>& problems) {
  if (sources.size() < 2) return;
  const TextSource& first = sources.front();
  // Collects brace messages that are then dropped, since CheckAgainstKeyList already reports them
  // for the keys the game knows.
  std::vector<std::string> ignored;
  std::map<std::string, std::set<int>> reference;
  for (const auto& [key, text] : first.entries) reference[key] = PlaceholdersOf(text, "", ignored);
  for (std::size_t s = 1; s < sources.size(); ++s) {
    for (const auto& [key, text] : sources[s].entries) {
      const auto found = reference.find(key);
      // A key absent from the first table has nothing to compare with; CheckAgainstKeyList reports
      // it as missing there or unknown here.
      if (found == reference.end()) continue;
      const std::set<int> used = PlaceholdersOf(text, "", ignored);
      if (used != found->second) {
        problems.push_back(sources[s].origin + ": \"" + key + "\" uses placeholders " + Describe(used) +
                           " but " + first.origin + " uses " + Describe(found->second));
      }
    }
  }
}

}  // namespace textpack
