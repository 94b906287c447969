/*
 * Checks that each refusal reason listed below leads to a key that exists in the localization
 * table and takes no arguments, and that the value for no problem gives an empty key.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/core/share_code.h"
#include "progress/localization_keys.h"

namespace {

// Each reason a code is refused names a text both language tables hold, shown without arguments.
TEST(ShareCodeTextsTest, EveryProblemHasItsText) {
  using board::ShareCodeProblem;
  // The reasons are listed by hand, so a new one is checked after it is added here.
  for (ShareCodeProblem problem : {ShareCodeProblem::kNotACode, ShareCodeProblem::kNewerVersion, ShareCodeProblem::kDamaged,
                                   ShareCodeProblem::kOverLimits, ShareCodeProblem::kNotSolvable}) {
    const std::string_view key = board::ShareCodeProblemKey(problem);
    const auto found = std::find_if(Quorvel::kLocalizationKeys.begin(), Quorvel::kLocalizationKeys.end(),
                                    [&](const Quorvel::LocalizationKey& entry) { return entry.name == key; });
    // A missing key must end the test here, because the next line dereferences the iterator.
    ASSERT_NE(found, Quorvel::kLocalizationKeys.end()) << key;
    EXPECT_EQ(found->argumentCount, 0) << key;
  }
  EXPECT_EQ(board::ShareCodeProblemKey(ShareCodeProblem::kNone), "");
}

}  // namespace
