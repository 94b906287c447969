/*
 * Checks whole-file replacement, setting a file aside and following symbolic links, mostly against
 * real files in a TempFolder. A test puts a path into a known state, makes the call and then reads
 * the folder back, so the state on disk counts as much as the returned value. Calls that cannot
 * succeed are expected to throw FileWriteError.
 */
#include "engine/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(WriteFileDurably, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  // The old text is longer on purpose: writing "new" over it in place without truncating would
  // leave "new contents, longer than the new ones".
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

// Temporary names differ from call to call, so leftovers are found by scanning the folder with
// IsTemporaryOf instead of testing one fixed path.
int TemporaryFilesIn(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += IsTemporaryOf(entry.path().filename().string(), "state.json");
  return count;
}

TEST(WriteFileDurably, AFailedRenameThrowsLeavesTheOldFileAndNoTemporary) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  // The target path is itself a folder, so a file cannot be renamed onto it; the inner folder
  // shows afterwards that the old contents were left alone.
  std::filesystem::create_directories(path / "inside");

  EXPECT_THROW(WriteFileDurably(path.string(), "new"), FileWriteError);
  EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
  EXPECT_EQ(TemporaryFilesIn(folder.path()), 0);
}

TEST(WriteFileDurably, TemporaryNamesDifferEveryTime) {
  EXPECT_NE(UniqueTemporaryName("/d/state.json"), UniqueTemporaryName("/d/state.json"));
  EXPECT_TRUE(IsTemporaryOf(std::filesystem::path(UniqueTemporaryName("/d/state.json")).filename().string(),
                            "state.json"));
  EXPECT_TRUE(IsTemporaryOf("state.json.tmp", "state.json"));
  EXPECT_FALSE(IsTemporaryOf("state.json.bak", "state.json"));
  // Text after ".tmp" is not enough to make a name a temporary one, so an unrelated file such as
  // this is not taken for a leftover.
  EXPECT_FALSE(IsTemporaryOf("state.json.tmpfoo", "state.json"));
}

TEST(SetAside, RenamesUnderTheTimeAndNeverOverAnEarlierCopy) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  std::vector<std::string> aside;
  // Three rounds in quick succession will usually share a second, so the timestamp alone cannot
  // keep the copies apart.
  for (const char* contents : {"first", "second", "third"}) {
    WriteWholeFile(path, contents);
    aside.push_back(SetAside(path.string(), "corrupt"));
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  EXPECT_TRUE(std::filesystem::path(aside[0]).filename().string().starts_with("state.json.corrupt-"));
  // state.json.corrupt-YYYYmmdd-HHMMSS
  EXPECT_EQ(std::filesystem::path(aside[0]).filename().string().size(), std::string("state.json.corrupt-").size() + 15);
  EXPECT_EQ(ReadWholeFile(aside[0]), "first");
  EXPECT_EQ(ReadWholeFile(aside[1]), "second");
  EXPECT_EQ(ReadWholeFile(aside[2]), "third");
  // The third round moved the file away, so there is nothing left to rename.
  EXPECT_THROW(SetAside(path.string(), "corrupt"), FileWriteError);
}

TEST(FollowLinks, GivesTheFileAChainOfLinksEndsAt) {
  TempFolder folder("durable_file");
  std::filesystem::create_directory(folder / "real");
  // A relative target counts from the link's own folder: save.json leads to middle, then to
  // real/target.json, which need not exist.
  std::filesystem::create_symlink("real/target.json", folder / "middle");
  std::filesystem::create_symlink(folder / "middle", folder / "save.json");
  EXPECT_EQ(FollowLinks((folder / "save.json").string()), (folder / "real" / "target.json").string());
  EXPECT_EQ(FollowLinks((folder / "plain").string()), (folder / "plain").string());
  // This link points to itself, so following it has to end in an error and not run forever.
  std::filesystem::create_symlink("loop", folder / "loop");
  EXPECT_THROW(FollowLinks((folder / "loop").string()), FileWriteError);
}

}  // namespace
}  // namespace engine
