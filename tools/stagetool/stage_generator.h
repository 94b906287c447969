#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace stagetool {

// Make the whole content (stages 1_1 to 6_50 and their titles) into `out` from `seed`; the same
// seed gives byte-identical files. One line per stage goes to `log`. `levels` below 6 makes
// only the first levels, as the full run does them.
bool GenerateContent(std::uint64_t seed, const std::filesystem::path& out, std::ostream& log, std::string& error,
                     int levels = 6);

}  // namespace stagetool
