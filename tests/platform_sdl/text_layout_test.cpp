#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

namespace platform_sdl {
namespace {

// Every character (not byte) is 10 pixels wide.
int TenPerCharacter(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * 10;
}

std::vector<std::string> Wrap(const std::string& text, int width) { return WrapText(text, width, TenPerCharacter); }

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndKeepsWholeWords) {
  struct Case {
    std::string text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"Clear!", 0, {"Clear!"}},
      {"Move one match", 200, {"Move one match"}},
      {"Move one match", 140, {"Move one match"}},
      {"Move one match", 130, {"Move one", "match"}},
      {"Move one match", 80, {"Move one", "match"}},
      {"Move one match", 70, {"Move", "one", "match"}},
      {"Move   one", 40, {"Move", "one"}},
      // A word wider than the box keeps a line to itself rather than being cut.
      {"Matchstick puzzle", 50, {"Matchstick", "puzzle"}},
      {"a\nb c", 20, {"a", "b", "c"}},
      {"line\n\nafter a gap", 0, {"line", "", "after a gap"}},
      {"windows\r\nline", 0, {"windows", "line"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  struct Case {
    std::string text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"マッチ棒パズル", 70, {"マッチ棒パズル"}},
      {"マッチ棒パズル", 40, {"マッチ棒", "パズル"}},
      // A katakana word stays whole: "パズ / ル" would read as two words.
      {"マッチ棒パズル", 30, {"マッチ", "棒", "パズル"}},
      // A particle stays with its word: lines break between phrases where they fit.
      {"ヒントを見る", 40, {"ヒントを", "見る"}},
      {"マッチを3本動かしていちばん大きい数を作ろう", 150, {"マッチを3本動かしていちばん", "大きい数を作ろう"}},
      {"同じ形です。どの桁も", 60, {"同じ形です。", "どの桁も"}},
      // "。" and a small kana never start a line; "「" never ends one.
      {"クリア。次へ", 30, {"クリア。", "次へ"}},
      {"あ「ヒント」", 20, {"あ", "「ヒント」"}},
      {"ちょっと", 10, {"ちょっ", "と"}},
      {"あいうえおかきくけこさしすせそ。", 150, {"あいうえおかきく", "けこさしすせそ。"}},
      // A number stays with its counter, and Latin words inside Japanese stay whole.
      {"残りは11回です", 60, {"残りは", "11回です"}},
      {"ステージ10をクリア", 60, {"ステージ10", "をクリア"}},
      // A run of kana with no phrase break that fits breaks between words: after a particle
      // that follows a word, or between a verb's て and the verb that helps it, not inside
      // "あり / ません" or "楽し / んで".
      {"ランキングはありません", 70, {"ランキングは", "ありません"}},
      {"楽しんでいますか？", 50, {"楽しんで", "いますか？"}},
      {"光っているマッチはどの正方形にも入っていません", 100, {"光っている", "マッチはどの", "正方形にも", "入っていません"}},
      // Where no word break fits either, a verb's ending and a kana word stay whole: not
      // "ありませ / ん" nor "しば / らく".
      {"動画がありません。しばらくしてから", 60, {"動画があり", "ません。", "しばらく", "してから"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, BalancesLinesAndKeepsWordsJoinedByANoBreakSpace) {
  struct Case {
    std::string text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      // Greedy filling would leave "11." alone on the second line.
      {"Hints in stock:\u00A011.", 150, {"Hints in", "stock:\u00A011."}},
      {"One two three four five", 200, {"One two three", "four five"}},
      {"ヒントをもらう。", 70, {"ヒントを", "もらう。"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, NeverSplitsACharacterOfSeveralBytes) {
  for (int width = 10; width <= 80; width += 10)
    for (const std::string& line : Wrap("残り3本のマッチを動かして正しい式にしよう", width)) {
      ASSERT_FALSE(line.empty());
      EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << "starts inside a character";
      const unsigned char last = static_cast<unsigned char>(line.back());
      EXPECT_TRUE(last < 0x80 || (last & 0xC0) == 0x80) << "ends on a lead byte";
    }
}

TEST(TextLayout, AlignsALineInsideItsBox) {
  EXPECT_EQ(AlignedLeft(engine::TextAlign::Left, 100, 40), 0);
  EXPECT_EQ(AlignedLeft(engine::TextAlign::Center, 100, 40), 30);
  EXPECT_EQ(AlignedLeft(engine::TextAlign::Right, 100, 40), 60);
  // A line wider than its box spills out evenly on both sides when centred.
  EXPECT_EQ(AlignedLeft(engine::TextAlign::Center, 100, 140), -20);
}

// A text whose widest line is `widthPerPixel` times its size: the sizes tried, from the size asked.
TEST(TextLayout, ShrinksAWideTextToItsBoxDownToHalfItsSize) {
  struct Case {
    int size, box, widthPerPixel;
    std::vector<int> tried;
  } cases[] = {
      {20, 0, 50, {20}},           // no box: as asked
      {20, 400, 20, {20}},         // fits already
      {20, 300, 20, {20, 15}},     // in proportion to the overflow
      {20, 399, 20, {20, 19}},     // at least a pixel smaller
      {20, 100, 20, {20, 10}},     // never below half
      {3, 1, 10, {3, 1}},          // and never below a pixel
  };
  for (const Case& c : cases) {
    std::vector<int> tried;
    const std::optional<int> kept = ShrinkToFit(c.size, c.box, [&](int size) -> std::optional<int> {
      tried.push_back(size);
      return size * c.widthPerPixel;
    });
    EXPECT_EQ(tried, c.tried) << c.size << " in " << c.box;
    EXPECT_EQ(kept, c.tried.back());
  }
  EXPECT_EQ(ShrinkToFit(20, 100, [](int) -> std::optional<int> { return std::nullopt; }), std::nullopt);
}

}  // namespace
}  // namespace platform_sdl
