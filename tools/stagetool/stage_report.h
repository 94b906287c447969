#pragma once

#include <filesystem>
#include <ostream>

namespace stagetool {

// Describe the content of a directory level by level (forms, operations, counts, board sizes,
// solutions per stage) and show its ten hardest stages. Returns false when it has faults.
bool ReportStages(const std::filesystem::path& dir, std::ostream& out);

}  // namespace stagetool
