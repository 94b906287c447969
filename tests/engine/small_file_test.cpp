/*
 * Checks the size limit of ReadSmallFile at its exact boundary, and that a path which is missing,
 * a folder or a device ends in a FileReadError.
 */
#include "engine/small_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(ReadSmallFile, ReadsUpToTheLimitAndRefusesWhatIsNotASmallRegularFile) {
  TempFolder folder("small_file");
  const auto path = folder / "save.json";
  WriteWholeFile(path, std::string(100, 'x'));
  EXPECT_EQ(ReadSmallFile(path.string(), 100), std::string(100, 'x'));
  EXPECT_THROW(ReadSmallFile(path.string(), 99), FileReadError);
  EXPECT_THROW(ReadSmallFile((folder / "missing").string(), 100), FileReadError);
  EXPECT_THROW(ReadSmallFile(folder.path().string(), 100), FileReadError);
  // This device never reports an end, so reading until end of file would not return.
  EXPECT_THROW(ReadSmallFile("/dev/zero", 100), FileReadError);
}

}  // namespace
}  // namespace engine
