/*
 * Exercises replacing a file as a whole and moving whatever is in the way aside under a new name,
 * on real files in a temporary folder. A write has to end with the new contents at the path, or
 * throw and leave the old ones there. Temporary names are recognised by pattern, because they
 * differ from call to call. One parameterized test runs the same write against several things that
 * are not regular files.
 */
#include "engine/durable_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/forwarding_file_calls.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(WriteFileDurably, ReplacesTheFileWholeAndLeavesNoTemporary) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  // The old text is longer on purpose: writing over it without truncating would leave its tail
  // behind "new".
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

// Counts by pattern, since the unique part of a temporary name can't be known beforehand; each
// match adds 1.
int TemporaryFilesIn(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += IsTemporaryOf(entry.path().filename().string(), "state.json");
  return count;
}

TEST(WriteFileDurably, AFailedRenameThrowsLeavesTheOldFileAndNoTemporary) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  WriteWholeFile(path, "old");
  // Only the rename is replaced. It fails the way a read-only file system would, before either
  // name is touched, so the new contents are already written when the error comes.
  struct ReadOnlyRenames : ForwardingFileCalls {
    bool Rename(const std::string&, const std::string&) override {
      errno = EROFS;
      return false;
    }
  } calls;

  EXPECT_THROW(WriteFileDurably(path.string(), "new"), FileWriteError);
  EXPECT_EQ(ReadWholeFile(path), "old");
  EXPECT_EQ(TemporaryFilesIn(folder.path()), 0);
}

// One kind of obstacle: make puts it at place, and victim is an existing file that a link can lead
// to.
struct NotAFile {
  const char* name;
  std::function<void(const std::filesystem::path& place, const std::filesystem::path& victim)> make;
};

class NotAFileInThePlace : public ::testing::TestWithParam<NotAFile> {};

// A link or a folder where the file goes is no file of ours: it is kept
// aside as it is (a link as a link) and never written through.
TEST_P(NotAFileInThePlace, IsSetAsideAndNeverWrittenThrough) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json", victim = folder / "victim.txt";
  WriteWholeFile(victim, "not ours");
  GetParam().make(path, victim);
  // symlink_status looks at the link itself, where status would follow it and report the target's
  // type.
  const auto before = std::filesystem::symlink_status(path).type();

  WriteFileDurably(path.string(), "new");

  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  EXPECT_EQ(ReadWholeFile(victim), "not ours");
  // Comparing with a list of one element checks two things at once: exactly one entry was set
  // aside, and it kept its type, so a link was not turned into a copy of its target.
  std::vector<std::filesystem::file_type> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("state.json.bad-")) aside.push_back(entry.symlink_status().type());
  EXPECT_EQ(aside, std::vector<std::filesystem::file_type>{before});
}

INSTANTIATE_TEST_SUITE_P(
    Places, NotAFileInThePlace,
    ::testing::Values(NotAFile{"LinkToAFile", [](auto& place, auto& victim) { std::filesystem::create_symlink(victim, place); }},
                      NotAFile{"DanglingLink", [](auto& place, auto& victim) {
                                 // The target never exists, so a check that follows links would
                                 // take the place for empty.
                                 std::filesystem::create_symlink(victim.string() + ".gone", place);
                               }},
                      NotAFile{"LinkToAFolder", [](auto& place, auto& victim) {
                                 // The link leads back to the folder that holds it, victim's
                                 // parent.
                                 std::filesystem::create_directory_symlink(victim.parent_path(), place);
                               }},
                      NotAFile{"Folder", [](auto& place, auto&) { std::filesystem::create_directories(place / "inside"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFileDurably, TemporaryNamesDifferEveryTime) {
  EXPECT_NE(UniqueTemporaryName("/d/state.json"), UniqueTemporaryName("/d/state.json"));
  EXPECT_TRUE(IsTemporaryOf(std::filesystem::path(UniqueTemporaryName("/d/state.json")).filename().string(),
                            "state.json"));
  // The bare .tmp ending counts as a temporary as well as the unique names, but text run on
  // directly after it does not.
  EXPECT_TRUE(IsTemporaryOf("state.json.tmp", "state.json"));
  EXPECT_FALSE(IsTemporaryOf("state.json.bak", "state.json"));
  EXPECT_FALSE(IsTemporaryOf("state.json.tmpfoo", "state.json"));
}

TEST(SetAside, RenamesUnderTheTimeAndNeverOverAnEarlierCopy) {
  TempFolder folder("durable_file");
  const auto path = folder / "state.json";
  std::vector<std::string> aside;
  // Three rounds in quick succession will usually fall within one second, so the time alone can't
  // keep the names apart; each earlier copy must still survive.
  for (const char* contents : {"first", "second", "third"}) {
    WriteWholeFile(path, contents);
    aside.push_back(SetAside(path.string(), "corrupt"));
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  // Only the first name has its length checked: 8 date digits, a dash and 6 time digits make the
  // 15. A later name from the same second has to differ in some way.
  EXPECT_TRUE(std::filesystem::path(aside[0]).filename().string().starts_with("state.json.corrupt-"));
  // state.json.corrupt-YYYYmmdd-HHMMSS
  EXPECT_EQ(std::filesystem::path(aside[0]).filename().string().size(), std::string("state.json.corrupt-").size() + 15);
  EXPECT_EQ(ReadWholeFile(aside[0]), "first");
  EXPECT_EQ(ReadWholeFile(aside[1]), "second");
  EXPECT_EQ(ReadWholeFile(aside[2]), "third");
  // The third round already moved the file away, so there is nothing left to rename, and that is
  // an error rather than a silent success.
  EXPECT_THROW(SetAside(path.string(), "corrupt"), FileWriteError);
}

}  // namespace
}  // namespace engine
