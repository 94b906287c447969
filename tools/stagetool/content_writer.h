#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "board/core/stage_generator.h"

namespace stagetool {

// Write generated content into `out` as stage resources L_S and title resources, after taking
// away the stages and titles of an earlier run; one line per stage goes to `log`.
bool WriteContent(const board::GeneratedContent& content, const std::filesystem::path& out, std::ostream& log,
                  std::string& error);

}  // namespace stagetool
