#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace textpack {

// One language's table as written in its source file, in document order.
struct TextSource {
  std::string origin;  // file name, for messages
  std::vector<std::pair<std::string, std::string>> entries;
};

// Parse a plain JSON source into a table; on failure return no entries and
// append a message to problems (not an object, a non-string value, a key
// given twice, malformed JSON or UTF-8).
TextSource ParseTextSource(std::string_view json, std::string origin, std::vector<std::string>& problems);

// Return the argument indices that text refers to ({0}, {1}, ...); "{{" and
// "}}" are literal braces. Append a message to problems for any other brace.
std::set<int> PlaceholdersOf(std::string_view text, std::string_view where, std::vector<std::string>& problems);

// Append a message for each missing or unknown key, and for each text whose
// placeholders are not exactly the arguments the game passes for its key.
void CheckAgainstKeyList(const TextSource& source, std::vector<std::string>& problems);

// Append a message for each key whose placeholders differ between the sources.
void CheckLanguagesAgree(const std::vector<TextSource>& sources, std::vector<std::string>& problems);

}  // namespace textpack
