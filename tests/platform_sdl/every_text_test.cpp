// Every text of the game, in both languages, laid out in the boxes of the
// screens at 360 x 640 and 540 x 960: no glyph's ink leaves its box, and no
// line breaks where a reader would stumble.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/headless_driver.h"
#include "engine/ui.h"
#include "game/launch.h"
#include "built_scene_test.h"
#include "picture.h"

namespace platform_sdl {
namespace {

using engine::Application;
using engine::SystemLanguage;

// A text box of a screen, in world units.
struct Box {
  float fontSize = 0, width = 0;
  bool bold = false;
  float height = 0;  // a screen text's own box; 0 for the table's texts, whose lines may grow
  auto operator<=>(const Box&) const = default;
};

struct Language {
  SystemLanguage language;
  const char* table;
};
constexpr Language kLanguages[] = {{SystemLanguage::English, "en"}, {SystemLanguage::Japanese, "ja"}};
constexpr int kScreenHeights[] = {640, 960};
constexpr float kSentenceBox = 3.0f;  // world units, a little over half the screen's width

// The table's texts, their placeholders filled with numbers of two digits.
std::map<std::string, std::string> TableTexts(const char* language) {
  std::ifstream in(std::string(build_settings::kSourceResources) + "/Localization/src/localization_" + language +
                   ".json");
  const nlohmann::json table = nlohmann::json::parse(in);
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : table.items()) {
    std::string text = value.get<std::string>();
    for (char n = '0'; n <= '3'; ++n)
      for (size_t at; (at = text.find(std::string("{") + n + "}")) != std::string::npos;)
        text.replace(at, 3, std::to_string(11 + (n - '0')));
    out[key] = text;
  }
  return out;
}

std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += n;
  }
  return out;
}

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
bool IsSmallKana(char32_t c) { return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー").find(c) != std::u32string_view::npos; }
bool IsClosing(char32_t c) { return std::u32string_view(U"、。，．」』）】！？：；,.!?:;)").find(c) != std::u32string_view::npos; }
bool IsOpening(char32_t c) { return std::u32string_view(U"「『（【(").find(c) != std::u32string_view::npos; }
bool IsSpace(char32_t c) { return c == ' ' || c == 0xA0; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

class EveryText : public BuiltSceneTest {
 protected:
  EveryText() : BuiltSceneTest("every_text") {}

  // Every text of the home screen (with its panels) and of a squares, a
  // triangles and a number stage with their rule dialogs, with the box it has
  // there.
  static std::vector<std::pair<std::string, Box>> ScreenTexts(const char* table) {
    std::vector<std::pair<std::string, Box>> out;
    // The game screen's texts also keep to their boxes' heights. The home screen's title and
    // video button take a second line in a box of one (they have the room around them).
    auto collect = [&](engine::HeadlessDriver& d, bool keepHeight) {
      for (engine::GameObject* go : d.world().DrawOrder())
        if (auto* t = go->GetComponent<engine::Text>()) {
          const engine::Vec3 scale = t->transform().lossyScale();
          out.push_back({t->text, {t->fontSize * std::fabs(scale.y), t->width * std::fabs(scale.x), t->bold,
                                   keepHeight ? t->height * std::fabs(scale.y) : 0.0f}});
        }
    };
    {
      engine::HeadlessDriver d;
      d.LoadScene("Index");
      d.TapObject(d.Find("PlayButton"));
      d.Step(3);
      collect(d, false);
    }
    // The first stage with its tutorial, then a squares, a triangles and a number stage, each
    // with its rule dialog open over it.
    for (auto [level, stage] : {std::pair{1, 1}, {1, 14}, {1, 12}, {6, 26}}) {
      engine::HeadlessDriver d;
      game::LaunchStage(d.world(), level, stage);
      d.StepSeconds(3);  // past the opening, when the buttons take presses
      if (level == 1 && stage == 1) {
        // The tutorial's captions, the one that sends the player to Undo among them, in their box.
        const auto* caption = d.world().FindIncludingInactive("imgTutor1Text")->GetComponent<engine::Text>();
        const Box box{caption->fontSize, caption->width, caption->bold, caption->height};
        for (const char* key : {"tutor_lift", "tutor_place", "tutor_spare", "tutor_remove", "tutor_tray", "tutor_undo"})
          out.push_back({TableTexts(table).at(key), box});
      }
      if (level == 1 && stage == 14) {
        // The clear dialog's news and solution lines at their longest, in their boxes.
        const std::map<std::string, std::string> t = TableTexts(table);
        const std::string gap = std::string(table) == "ja" ? "" : " ";
        auto boxOf = [&](const char* name) {
          const auto* text = d.world().FindIncludingInactive(name)->GetComponent<engine::Text>();
          return Box{text->fontSize, text->width, text->bold, text->height};
        };
        for (const std::string& news : {t.at("review_msg1") + gap + t.at("review_msg5"), t.at("all_stages_cleared"),
                                        t.at("last_stage_next")})
          out.push_back({news, boxOf("clearNewsText")});
        for (const char* found : {"clear_found_stored", "clear_found_other", "clear_solved_with_hints"})
          out.push_back({t.at(found) + "\n" + t.at("clear_solution_of"), boxOf("clearSolutionText")});
      }
      d.TapObject(d.Find("RuleButton"));
      d.StepSeconds(1.5);
      collect(d, true);
    }
    return out;
  }
};

TEST_F(EveryText, FitsItsBoxAndBreaksOnlyWhereAReaderExpects) {
  Picture fonts(1, 1);
  int laidOut = 0;
  for (const Language& language : kLanguages) {
    Application::SetLanguageOverride(language.language);
    const std::vector<std::pair<std::string, Box>> screen = ScreenTexts(language.table);
    // The rule dialogs of squares and triangles are open: their stray-match lines are here.
    const std::string stray = TableTexts(language.table).at("rule_stray");
    const std::string strayStart = stray.substr(0, stray.find("11"));
    EXPECT_EQ(std::count_if(screen.begin(), screen.end(), [&](const auto& t) { return t.first.starts_with(strayStart); }), 2)
        << language.table;
    // The table's texts go into every kind of box the screens have for a
    // sentence (the narrow ones are for a word or a number).
    std::set<Box> boxes;
    for (const auto& [text, box] : screen)
      if (box.width >= kSentenceBox) boxes.insert({box.fontSize, box.width, box.bold});
    std::vector<std::pair<std::string, Box>> cases = screen;
    for (const auto& [key, text] : TableTexts(language.table))
      if (key != "month_names")  // a list the game takes apart, never shown whole
        for (const Box& box : boxes) cases.push_back({text, box});

    for (int screenHeight : kScreenHeights) {
      const float pixelsPerUnit = screenHeight / engine::Camera::kHeight;
      for (const auto& [text, box] : cases) {
        if (text.empty()) continue;
        const std::string where = std::string(language.table) + " " + std::to_string(screenHeight) + "p, size " +
                                  std::to_string(box.fontSize) + ", width " + std::to_string(box.width) + ": \"" +
                                  text + "\"";
        const int wrapWidth = static_cast<int>(std::lround(box.width * pixelsPerUnit));
        const std::optional<TextLines> fitted = fonts.scene().texts().Fit(
            text, static_cast<int>(std::lround(box.fontSize * pixelsPerUnit)), box.bold, wrapWidth);
        ASSERT_TRUE(fitted);
        const TextLines& laid = *fitted;
        TTF_Font* font = laid.font;
        const LineMetrics& m = laid.metrics;
        const int height = m.BlockHeight(static_cast<int>(laid.lines.size()));
        ++laidOut;
        // A screen text's lines stay in the height its box keeps for them (a pixel for rounding).
        if (box.height > 0) {
          EXPECT_LE(height, std::lround(box.height * pixelsPerUnit) + 1)
              << laid.lines.size() << " lines overflow the box's height in " << where;
        }
        for (size_t i = 0; i < laid.lines.size(); ++i) {
          const std::string& line = laid.lines[i];
          if (line.empty()) continue;
          // Ink: every glyph within the line's picture and the line within the block.
          for (char32_t c : Decode(line)) {
            int minX, maxX, minY, maxY, advance;
            if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
            EXPECT_LE(maxY, m.pictureAscent) << "ink above the line's picture, U+" << std::hex << +c << " in " << where;
            EXPECT_LE(-minY, m.descent) << "ink below the line, U+" << std::hex << +c << " in " << where;
          }
          SDL_Surface* picture = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
          ASSERT_NE(picture, nullptr) << where;
          if (wrapWidth > 0) {
            EXPECT_LE(picture->w, wrapWidth) << "line " << i << " is wider than the box in " << where;
          }
          for (int y = 0; y < picture->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            const bool inked = std::any_of(row, row + picture->w, [&](Uint32 p) { return (p & picture->format->Amask) != 0; });
            const int blockY = m.PictureTop(static_cast<int>(i)) + y;
            if (inked) {
              EXPECT_TRUE(blockY >= 0 && blockY < height) << "line " << i << " ink leaves the box in " << where;
            }
          }
          SDL_FreeSurface(picture);
        }
        if (wrapWidth <= 0 || laid.lines.size() < 2) continue;
        // Breaks: only where a line may end and the next begin.
        for (size_t i = 1; i < laid.lines.size(); ++i) {
          const std::vector<char32_t> before = Decode(laid.lines[i - 1]), after = Decode(laid.lines[i]);
          if (before.empty() || after.empty()) continue;
          EXPECT_FALSE(IsClosing(after.front()) || IsSmallKana(after.front())) << "line " << i << " starts badly in " << where;
          EXPECT_FALSE(IsOpening(before.back())) << "line " << i - 1 << " ends on an opening mark in " << where;
          EXPECT_FALSE(IsKatakana(before.back()) && IsKatakana(after.front())) << "a katakana word split in " << where;
          // No letter or number left alone with its punctuation ("う。", "11.").
          const bool lastOfParagraph = i + 1 == laid.lines.size() || laid.lines[i + 1].empty();
          const auto content = std::count_if(after.begin(), after.end(), [](char32_t c) { return !IsSpace(c) && !IsClosing(c); });
          const bool bareNumber = std::all_of(after.begin(), after.end(), [](char32_t c) { return IsDigit(c) || IsSpace(c) || IsClosing(c); });
          if (lastOfParagraph) {
            EXPECT_TRUE(content >= 2 && !bareNumber) << "a lone last line \"" << laid.lines[i] << "\" in " << where;
          }
        }
      }
    }
  }
  EXPECT_GT(laidOut, 1000);
}

}  // namespace
}  // namespace platform_sdl
