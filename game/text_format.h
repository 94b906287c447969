#pragma once

#include <string>
#include <vector>

namespace game {

// Replace each {n} of pattern with args[n]; a placeholder without an argument stays as written.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace game
