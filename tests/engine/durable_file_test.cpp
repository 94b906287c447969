#include "engine/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(WriteFileDurably, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  WriteWholeFile(path, "old contents, longer than the new ones");

  WriteFileDurably(path.string(), "new");

  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(WriteFileDurably, MakesAMissingFolder) {
  TempFolder folder("durable_file");
  const auto path = folder / "not" / "yet" / "state.json";

  WriteFileDurably(path.string(), "{}");

  EXPECT_EQ(ReadWholeFile(path), "{}");
}

TEST(WriteFileDurably, AFailureThrowsAndLeavesTheOldFile) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  WriteWholeFile(path, "old");
  std::filesystem::create_directory(path.string() + ".tmp");

  EXPECT_THROW(WriteFileDurably(path.string(), "new"), FileWriteError);
  EXPECT_EQ(ReadWholeFile(path), "old");
}

}  // namespace
}  // namespace engine
