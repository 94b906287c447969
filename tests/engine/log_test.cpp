#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A player's terminal gets warnings and errors; the chatter of the services only when asked for.
TEST(Log, InfoReachesStandardErrorOnlyWhenVerboseAndIsAlwaysKept) {
  struct Case {
    bool verbose;
    const char* expected;
  };
  for (const Case& c : {Case{false, "[warn] w\n[error] e\n"}, Case{true, "[info] i\n[warn] w\n[error] e\n"}}) {
    Log::StartCapture();
    Log::SetVerbose(c.verbose);
    testing::internal::CaptureStderr();
    Log::Info("i");
    Log::Warn("w");
    Log::Error("e");
    const std::string written = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    EXPECT_EQ(written, c.expected) << "verbose " << c.verbose;
    EXPECT_EQ(Log::Captured(), (std::vector<std::string>{"i", "w", "e"}));
    Log::StopCapture();
  }
}

}  // namespace
}  // namespace engine
