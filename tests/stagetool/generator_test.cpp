/*
 * Runs GenerateContent into folders under the system's temporary path and compares the files it
 * leaves. The same seed must give the same bytes, another seed must not, and stages left from
 * before must be gone. Each run passes 1 as the last argument, which limits it to the first level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "tools/stagetool/stage_checker.h"
#include "tools/stagetool/stage_files.h"
#include "tools/stagetool/stage_generator.h"

namespace stagetool {
namespace {

// Keys are bare file names, so the contents of two folders can compare equal, and the map's
// ordering hides the order of directory iteration.
std::map<std::string, std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& dir) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = *ReadBytes(entry.path());
  }
  return files;
}

// A failed run is recorded as a test failure, but the path is still returned and the test goes on.
std::filesystem::path Generate(std::uint64_t seed, const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("stagetool_generate_" + name);
  std::filesystem::remove_all(dir);
  std::ostringstream log;
  std::string error;
  EXPECT_TRUE(GenerateContent(seed, dir, log, error, 1)) << error;
  return dir;
}

// The first level alone is made exactly as in a full run, and quickly.
TEST(GenerateContent, SameSeedGivesByteIdenticalFiles) {
  const auto first = Generate(5, "first");
  const auto second = Generate(5, "second");
  const auto other = Generate(6, "other");
  const auto files = ReadAll(first);
  // 66 files in all, of which 50 are the stages.
  EXPECT_EQ(files.size(), 50u + 2 * 8u);
  EXPECT_EQ(files, ReadAll(second));
  EXPECT_NE(files, ReadAll(other));
  EXPECT_TRUE(CheckStageDirectory(first).faults.empty());
  for (const auto& dir : {first, second, other}) std::filesystem::remove_all(dir);
}

TEST(GenerateContent, RemovesStaleStagesOfAnEarlierRun) {
  const auto dir = std::filesystem::temp_directory_path() / "stagetool_generate_stale";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteBytes(dir / "6_50", {1, 2, 3});
  WriteBytes(dir / "6_50_title_en", {'x'});
  std::ostringstream log;
  std::string error;
  ASSERT_TRUE(GenerateContent(5, dir, log, error, 1)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "6_50"));
  EXPECT_FALSE(std::filesystem::exists(dir / "6_50_title_en"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace stagetool
