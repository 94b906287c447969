/*
 * Checks that ParseBoundedJson reads texts within a nesting depth and a member cap and gives a
 * discarded value for the others. Nested and Members build the texts, the table pairs each text
 * with a cap and the expected verdict, and the one parameterised test runs each row through both
 * the plain and the ordered JSON type.
 */
#include "engine/json_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Nested(2, "1") gives [[1]]. With nothing inside, the innermost empty array still counts as a
// level, as the OneDeeper row relies on.
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

// An object of `count` members, "m0" to "m<count-1>".
std::string Members(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

struct TextCase {
  const char* name;
  std::string text;
  std::size_t maxMembers;
  bool read;
};

class BoundedJson : public ::testing::TestWithParam<TextCase> {};

TEST_P(BoundedJson, ReadsWhatIsWithinTheLimitsAndRefusesTheRest) {
  const auto& c = GetParam();
  for (const bool ordered : {false, true}) {
    const bool discarded = ordered ? ParseBoundedJson<nlohmann::ordered_json>(c.text, c.maxMembers).is_discarded()
                                   : ParseBoundedJson(c.text, c.maxMembers).is_discarded();
    EXPECT_EQ(!discarded, c.read) << (ordered ? "ordered" : "plain");
  }
}

// DeepObjectsInsideAMember is refused because the outer object is a level too: with kMaxJsonDepth
// arrays in it the nesting is kMaxJsonDepth + 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoundedJson,
    ::testing::Values(
        TextCase{"AtTheDepthLimit", Nested(kMaxJsonDepth, "1"), kAnyNumberOfMembers, true},
        TextCase{"OneDeeper", Nested(kMaxJsonDepth + 1), kAnyNumberOfMembers, false},
        TextCase{"FarDeeper", Nested(100000), kAnyNumberOfMembers, false},
        TextCase{"DeepObjectsInsideAMember", "{\"k\":" + Nested(kMaxJsonDepth) + "}", kAnyNumberOfMembers, false},
        TextCase{"BracketsInATextDoNotNest", "[\"" + Nested(100) + "\"]", kAnyNumberOfMembers, true},
        TextCase{"AtTheMemberCap", Members(12), 12, true},
        TextCase{"OneMemberOver", Members(13), 12, false},
        // The cap is per object: two objects of twelve are within a cap of twelve.
        TextCase{"CapPerObject", "{\"a\":" + Members(11) + ",\"b\":" + Members(12) + "}", 12, true},
        TextCase{"NestedObjectOver", "[" + Members(13) + "]", 12, false},
        TextCase{"NotJson", "{\"a\":", kAnyNumberOfMembers, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
