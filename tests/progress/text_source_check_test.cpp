/*
 * Checks how translation sources are parsed and validated before they are packed. Parsing turns
 * JSON text into ordered entries, and two further checks compare those entries with the game's key
 * list and compare languages with each other. Findings are appended to a problems vector that the
 * caller passes from step to step, so an empty vector at the end means that every step run on it
 * passed. The tables under test are built from the same key list that the check uses, and then
 * damaged one entry at a time.
 */
#include "tools/textpack/text_source.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "progress/localization_keys.h"

namespace {

using textpack::TextSource;

// A table with every key and exactly the placeholders the game passes.
nlohmann::ordered_json CompleteTable() {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (const Quorvel::LocalizationKey& key : Quorvel::kLocalizationKeys) {
    std::string text = "text";
    // Counts down, so a key with two arguments gets "text {1} {0}". A complete table must pass
    // even though its placeholders are not in ascending order.
    for (int i = key.argumentCount - 1; i >= 0; --i) text += " {" + std::to_string(i) + "}";
    table[std::string(key.name)] = text;
  }
  return table;
}

// Uses a fixed file name, which the tests then look for in the reported problems.
TextSource Parse(const std::string& json, std::vector<std::string>& problems) {
  return textpack::ParseTextSource(json, "test.json", problems);
}

// The indices are a set, so a placeholder used twice counts once and its position in the text is
// not recorded.
struct PlaceholderCase {
  const char* text;
  std::set<int> indices;
  bool wellFormed;
};

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderTest, FindsArgumentsAndRefusesStrayBraces) {
  std::vector<std::string> problems;
  EXPECT_EQ(textpack::PlaceholdersOf(GetParam().text, "t", problems), GetParam().indices);
  EXPECT_EQ(problems.empty(), GetParam().wellFormed) << GetParam().text;
}

// Doubled braces stand for literal ones: "{{0}}" has no argument, while "{{{0}}}" is a literal
// brace, argument 0 and another literal brace. Between single braces only digits are accepted, so
// a format such as "{0:D2}" or a leading space is a problem.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"no arguments", {}, true},
                      PlaceholderCase{"{0} {1} to make {2} {3}", {0, 1, 2, 3}, true},
                      PlaceholderCase{"{1}のは{0}本までです", {0, 1}, true},
                      PlaceholderCase{"{0} and {0} again", {0}, true},
                      PlaceholderCase{"{10}", {10}, true},
                      PlaceholderCase{"{{0}} is a brace", {}, true},
                      PlaceholderCase{"{{{0}}}", {0}, true},
                      PlaceholderCase{"{a}", {}, false},
                      PlaceholderCase{"{}", {}, false},
                      PlaceholderCase{"open {0", {}, false},
                      PlaceholderCase{"close }", {}, false},
                      PlaceholderCase{"{0:D2}", {}, false},
                      PlaceholderCase{"{ 0}", {}, false}));

struct BadSourceCase {
  const char* name;
  std::string json;
};

class BadSourceTest : public ::testing::TestWithParam<BadSourceCase> {};

TEST_P(BadSourceTest, IsReportedAndYieldsNoEntries) {
  std::vector<std::string> problems;
  const TextSource source = Parse(GetParam().json, problems);
  // One bad value rejects the whole source. In the NumberValue case "a" is valid and comes first,
  // yet it must not be returned.
  EXPECT_TRUE(source.entries.empty());
  // This has to be an ASSERT, since front() on an empty vector is undefined behaviour.
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("test.json"), std::string::npos) << problems.front();
}

// A repeated key is reported instead of the last value silently winning. 1e999 is valid JSON
// grammar but exceeds the range of a double, so it has to end as a reported problem like the
// others.
INSTANTIATE_TEST_SUITE_P(
    Sources, BadSourceTest,
    ::testing::Values(BadSourceCase{"NotJson", "{\"a\": \"b\""},
                      BadSourceCase{"Array", "[\"a\", \"b\"]"},
                      BadSourceCase{"Text", "\"just text\""},
                      BadSourceCase{"NumberValue", "{\"a\": \"b\", \"c\": 3}"},
                      BadSourceCase{"NestedObject", "{\"a\": {\"b\": \"c\"}}"},
                      BadSourceCase{"DuplicateKey", "{\"a\": \"one\", \"a\": \"two\"}"},
                      BadSourceCase{"InvalidUtf8", "{\"a\": \"\xff\xfe\"}"},
                      BadSourceCase{"NumberTooLarge", "{\"a\": 1e999}"},
                      BadSourceCase{"NegativeNumberTooLarge", "{\"a\": \"b\", \"c\": -1e999}"}),
    [](const ::testing::TestParamInfo<BadSourceCase>& info) { return info.param.name; });

TEST(TextSourceTest, KeepsDocumentOrder) {
  std::vector<std::string> problems;
  const TextSource source = Parse("{\"z\": \"1\", \"a\": \"2\", \"m\": \"3\"}", problems);
  EXPECT_TRUE(problems.empty());
  // The keys are deliberately not alphabetical, so a container that sorts them would fail the
  // comparison.
  const std::vector<std::pair<std::string, std::string>> expected{{"z", "1"}, {"a", "2"}, {"m", "3"}};
  EXPECT_EQ(source.entries, expected);
}

TEST(TextSourceTest, CompleteTablePassesTheKeyCheck) {
  std::vector<std::string> problems;
  const TextSource source = Parse(CompleteTable().dump(), problems);
  textpack::CheckAgainstKeyList(source, problems);
  // The streamed front() is evaluated only when the expectation fails, which is when the vector
  // has an element.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(source.entries.size(), Quorvel::kLocalizationKeys.size());
}

// The edit is a plain function pointer, so the lambdas in the table must not capture anything.
struct KeyProblemCase {
  const char* name;
  void (*edit)(nlohmann::ordered_json&);
  const char* expectedWords;
};

class KeyProblemTest : public ::testing::TestWithParam<KeyProblemCase> {};

TEST_P(KeyProblemTest, IsReported) {
  nlohmann::ordered_json table = CompleteTable();
  GetParam().edit(table);
  std::vector<std::string> problems;
  // Parsing finishes before the check starts, and both append to the same vector, so the count
  // below covers the two steps together.
  textpack::CheckAgainstKeyList(Parse(table.dump(), problems), problems);
  // One edit must give exactly one problem: a stray brace, for instance, must not also be reported
  // as a placeholder mismatch.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find(GetParam().expectedWords), std::string::npos) << problems.front();
}

// The expected words are a part of the message. ArgumentDropped leaves {3} out of a text that
// receives four arguments, so the sets {0, 1, 2} and {0, 1, 2, 3} differ.
INSTANTIATE_TEST_SUITE_P(
    Tables, KeyProblemTest,
    ::testing::Values(
        KeyProblemCase{"MissingKey", [](nlohmann::ordered_json& t) { t.erase("top_bonus"); },
                       "missing key \"top_bonus\""},
        KeyProblemCase{"UnknownKey", [](nlohmann::ordered_json& t) { t["game_titel1"] = "typo"; },
                       "unknown key \"game_titel1\""},
        KeyProblemCase{"ArgumentDropped",
                       [](nlohmann::ordered_json& t) { t["game_title1"] = "{0} {1} makes {2}"; },
                       "\"game_title1\" uses placeholders {0, 1, 2} but the game passes {0, 1, 2, 3}"},
        KeyProblemCase{"ArgumentTheGameNeverPasses",
                       [](nlohmann::ordered_json& t) { t["thanks_msg"] = "{0} hints, {1}"; },
                       "\"thanks_msg\" uses placeholders {0, 1}"},
        KeyProblemCase{"PlaceholderOnAPlainText",
                       [](nlohmann::ordered_json& t) { t["review_title5"] = "Hints: {0}"; },
                       "\"review_title5\" uses placeholders {0}"},
        KeyProblemCase{"StrayBrace", [](nlohmann::ordered_json& t) { t["gamepause_title"] = "Paused }"; },
                       "lone '}'"}),
    [](const ::testing::TestParamInfo<KeyProblemCase>& info) { return info.param.name; });

TEST(TextSourceTest, LanguagesWithDifferentPlaceholdersAreReported) {
  std::vector<std::string> problems;
  TextSource english = Parse("{\"game_alert\": \"You can only {0} {1}!\"}", problems);
  TextSource japanese = textpack::ParseTextSource("{\"game_alert\": \"{0}本までです！\"}", "ja.json", problems);
  // English uses {0, 1} and Japanese only {0}. The problem is expected under the second file's
  // name, so the first source serves as the reference.
  textpack::CheckLanguagesAgree({english, japanese}, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("ja.json: \"game_alert\""), std::string::npos) << problems.front();
}

TEST(TextSourceTest, LanguagesMayOrderTheSamePlaceholdersDifferently) {
  std::vector<std::string> problems;
  TextSource english = Parse("{\"game_alert\": \"You can only {0} {1}!\"}", problems);
  TextSource japanese = textpack::ParseTextSource("{\"game_alert\": \"{1}のは{0}本までです！\"}", "ja.json", problems);
  // Both texts use the set {0, 1}. Word order differs between languages, so only the sets have to
  // match.
  textpack::CheckLanguagesAgree({english, japanese}, problems);
  EXPECT_TRUE(problems.empty());
}

}  // namespace
