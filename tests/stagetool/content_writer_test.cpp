/*
 * Writes one generated level into a folder that already holds files of a stage outside that level,
 * then checks what is left: fifty stage files, no trace of the old stage, and no fault from the
 * stage checker.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "board/core/stage_generator.h"
#include "tools/stagetool/content_writer.h"
#include "tools/stagetool/stage_checker.h"
#include "tools/stagetool/stage_files.h"

namespace stagetool {
namespace {

TEST(WriteContent, WritesACheckedLevelAndRemovesStaleStagesOfAnEarlierRun) {
  const auto dir = std::filesystem::temp_directory_path() / "stagetool_write_content";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteBytes(dir / "6_50", {1, 2, 3});
  WriteBytes(dir / "6_50_title_en", {'x'});
  const board::GeneratedContent content = board::GenerateContent(5, 1);
  ASSERT_TRUE(content.error.empty()) << content.error;
  std::ostringstream log;
  std::string error;
  ASSERT_TRUE(WriteContent(content, dir, log, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "6_50"));
  EXPECT_FALSE(std::filesystem::exists(dir / "6_50_title_en"));
  EXPECT_EQ(ListStageFiles(dir).size(), 50u);
  // The tab ends the stage name, so a longer name starting with 1_50 does not match.
  EXPECT_NE(log.str().find("1_50\t"), std::string::npos);
  const CheckReport report = CheckStageDirectory(dir);
  // The streamed part runs only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front().stage << ": " << report.faults.front().message;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace stagetool
