/*
 * Maps level and stage numbers to file names and back, and reads and writes whole files as bytes.
 * Listing accepts just the names that StageName can produce, so a listed file and its numbers
 * always correspond.
 */
#include "tools/stagetool/stage_files.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

namespace stagetool {
namespace {

// A leading zero is refused so that "01_1" cannot stand for the same stage as "1_1".
std::optional<int> ParsePositive(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value <= 0 || text[0] == '0') return std::nullopt;
  return value;
}

}  // namespace

std::vector<StageFile> ListStageFiles(const std::filesystem::path& dir) {
  std::vector<StageFile> files;
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) continue;
    const auto level = ParsePositive(name.substr(0, underscore));
    // Everything after the first underscore must be a number, which drops title files:
    // "1_1_title_en" leaves "1_title_en".
    const auto stage = ParsePositive(name.substr(underscore + 1));
    if (level && stage) files.push_back({entry.path(), *level, *stage});
  }
  // Directory order is unspecified, and comparing numbers puts 2_1 before 10_1, which comparing
  // names would not.
  std::sort(files.begin(), files.end(), [](const StageFile& a, const StageFile& b) {
    return a.level != b.level ? a.level < b.level : a.stage < b.stage;
  });
  return files;
}

std::string StageName(int level, int stage) { return std::to_string(level) + "_" + std::to_string(stage); }

std::filesystem::path TitlePath(const std::filesystem::path& dir, int level, int stage, const std::string& language) {
  return dir / (StageName(level, stage) + "_title_" + language);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Binary mode keeps the bytes free of newline translation, and an existing file is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<std::string> SplitTitle(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // At the last field comma is npos, and substr cuts the oversized length to what remains. "a,b"
    // gives "a" and "b"; an empty text gives one empty field.
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

}  // namespace stagetool
