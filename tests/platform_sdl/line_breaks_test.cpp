// The browser's own line breaker allows exactly the breaks libunibreak
// allows, in every text of the game, so the browser lays them out as the
// desktop does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "platform/sdl/line_breaks.h"

namespace platform_sdl {
namespace {

std::string Shown(const std::vector<BreakChar>& chars, std::string_view text) {
  std::string out;
  size_t start = 0;
  for (const BreakChar& c : chars) {
    out += text.substr(start, c.end - start);
    out += c.after == BreakAfter::Allowed ? "|" : c.after == BreakAfter::Mandatory ? "!" : "";
    start = c.end;
  }
  return out;
}

void ExpectSameBreaks(const std::string& text, const std::string& where) {
  // Written out with "|" where a line may start and "!" where one must.
  const std::vector<BreakChar> ours = rule_breaks::LineBreaksOf(text);
  EXPECT_EQ(Shown(ours, text), Shown(unibreak::LineBreaksOf(text), text)) << where;
  for (const BreakChar& c : ours)
    EXPECT_EQ(rule_breaks::IsConditionalJapaneseStarter(c.code), unibreak::IsConditionalJapaneseStarter(c.code))
        << where << " U+" << std::hex << static_cast<unsigned>(c.code);
}

TEST(LineBreaks, TheBrowsersBreakerAgreesWithLibunibreakOnEveryText) {
  int texts = 0;
  for (const char* language : {"en", "ja"}) {
    std::ifstream in(std::string(build_settings::kSourceResources) + "/Localization/src/localization_" + language +
                     ".json");
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& [key, value] : table.items()) {
      std::string text = value.get<std::string>();
      ExpectSameBreaks(text, std::string(language) + " " + key);
      // As shown: the placeholders filled with numbers.
      for (char n = '0'; n <= '3'; ++n)
        for (size_t at; (at = text.find(std::string("{") + n + "}")) != std::string::npos;)
          text.replace(at, 3, std::to_string(11 + (n - '0')));
      ExpectSameBreaks(text, std::string(language) + " " + key + " filled");
      ++texts;
    }
  }
  EXPECT_GT(texts, 200);
}

// Texts the tables do not have yet but plainly could: the rules around
// spaces, line ends, quotes, prices and Japanese brackets.
TEST(LineBreaks, TheBrowsersBreakerAgreesWithLibunibreakAroundPunctuation) {
  for (const char* text : {"", " ", "  lead and trail  ", "a\nb", "a\r\nb\rc", "\"Quoted,\" she said.",
                           "It's 11:30 - or 12.5%?", "$5 (or \xC2\xA3" "4) each", "one\xE2\x80\x94two", "a/b c-d",
                           "\xE3\x80\x8C\xE3\x81\xAF\xE3\x81\x84\xE3\x80\x8D\xE3\x81\xA8\xE8\xA8\x80\xE3\x81\x86\xE3\x80\x82",
                           "\xEF\xBC\x88\xE4\xBE\x8B\xEF\xBC\x89\xE3\x83\xBC\xE3\x83\x83x", "x\xE2\x80\xA6y  \xE2\x80\xA6"})
    ExpectSameBreaks(text, std::string("\"") + text + "\"");
}

}  // namespace
}  // namespace platform_sdl
