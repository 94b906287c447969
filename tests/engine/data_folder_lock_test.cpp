/*
 * Checks that one process at a time can hold a folder's lock, by forking a child that asks for the
 * same lock and hands its result back as an exit status. The hold belongs to the process and is
 * reached through static calls, not through an object a test owns. The tests that take it
 * therefore release it themselves, or the hold would carry on into later tests of the same run.
 */
#include "engine/data_folder_lock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// What a second process gets when it asks for the lock of folder.
DataFolderLock::Result InAnotherProcess(const std::string& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Forget the lock inherited with the fork, as a new program would not
    // have it (the parent's hold on the file stays).
    DataFolderLock::Release();
    // The enum value travels as the exit status, which has room for 0 to 255. _exit skips the exit
    // handlers and buffered output the child copied from the test program.
    std::string error;
    ::_exit(static_cast<int>(DataFolderLock::Acquire(folder, "game.lock", error)));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<DataFolderLock::Result>(WEXITSTATUS(status));
}

TEST(DataFolderLock, ASecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
  TempFolder folder("folder_lock");
  std::string error;
  ASSERT_EQ(DataFolderLock::Acquire(folder.path().string(), "game.lock", error), DataFolderLock::Result::Held)
      << error;
  EXPECT_EQ(DataFolderLock::Acquire(folder.path().string(), "game.lock", error), DataFolderLock::Result::Held)
      << "asking again in the same process keeps the lock";
  EXPECT_EQ(InAnotherProcess(folder.path().string()), DataFolderLock::Result::TakenByAnother);

  DataFolderLock::Release();
  EXPECT_EQ(InAnotherProcess(folder.path().string()), DataFolderLock::Result::Held);
}

TEST(DataFolderLock, DeletingTheLockFileLetsNoSecondProcessIn) {
  TempFolder folder("folder_lock");
  std::string error;
  ASSERT_EQ(DataFolderLock::Acquire(folder.path().string(), "game.lock", error), DataFolderLock::Result::Held)
      << error;
  // Removing the name leaves an already open file alive but frees the name, so a lock on the file
  // alone would let a second process create and lock a new one.
  std::filesystem::remove(folder / "game.lock");
  EXPECT_EQ(InAnotherProcess(folder.path().string()), DataFolderLock::Result::TakenByAnother);
  // A trailing slash must still mean the same folder.
  EXPECT_TRUE(DataFolderLock::Holds(folder.path().string() + "/"));

  DataFolderLock::Release();
  EXPECT_FALSE(DataFolderLock::Holds(folder.path().string()));
  EXPECT_EQ(InAnotherProcess(folder.path().string()), DataFolderLock::Result::Held);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileFails) {
  TempFolder folder("folder_lock");
  WriteWholeFile(folder / "file", "x");
  std::string error;
  // A regular file stands where the folder should be, so no path below it can be opened.
  EXPECT_EQ(DataFolderLock::Acquire((folder / "file").string(), "game.lock", error), DataFolderLock::Result::Failed);
  EXPECT_NE(error.find("game.lock"), std::string::npos);
}

}  // namespace
}  // namespace engine
