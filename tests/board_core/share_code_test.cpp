/*
 * Stages are turned into codes and back, and the stage that returns must equal the one that went
 * in; a text that is no good code must be refused with the problem that fits it. CodeOf makes the
 * good codes, mostly from stages whose answer came from the solver, because decoding proves the
 * answer before it hands out a stage. Bad codes are made by editing the text, which the check
 * character catches, or through Recoded, which edits the bits and makes the check fit, so that a
 * later test has to refuse them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "board/core/equation_text.h"
#include "board/core/share_code.h"
#include "board/core/share_code_text.h"
#include "board/core/stage.h"
#include "board/core/stage_solver.h"
#include "tests/board_core/board_builders.h"
#include "tests/board_core/shipped_stages.h"

namespace board {
namespace {

using testing::FullSquareGrid;
using testing::ShippedStages;

// A failed encoding marks the test as failed and gives an empty text, so the caller goes on
// without reading an empty optional.
std::string CodeOf(const Stage& stage) {
  const EncodedShareCode encoded = EncodeShareCode(stage);
  EXPECT_TRUE(encoded.code) << encoded.error;
  return encoded.code.value_or("");
}

// A puzzle as the maker makes one: its answer is the first figure the solver reaches.
Stage WithFirstSolution(Stage stage) {
  // The solver works from the start figure and the goal, so any answer already in the stage is
  // replaced. With no solution the test fails and the stage comes back unchanged.
  const SolveResult solved = SolveStage(stage);
  EXPECT_FALSE(solved.solutions.empty());
  if (!solved.solutions.empty()) stage.answer = solved.solutions.front();
  return stage;
}

Stage Equation(const std::string& text, int operation, int count) {
  // EXPECT rather than ASSERT, here and in the helpers around it: a fatal assertion needs a
  // function that returns void. A text that does not parse goes on as an empty Stage.
  const ParsedEquation parsed = ParseEquation(text, operation, count);
  EXPECT_TRUE(parsed.stage) << parsed.error;
  return WithFirstSolution(parsed.stage.value_or(Stage{}));
}

// A code with its bits after the version character changed by `edit`, and a check character
// that fits them: what a newer or a hostile writer could send.
template <class Edit>
std::string Recoded(const std::string& code, Edit edit) {
  // One value of five bits for each character: the version first, the check last, the packed stage
  // between them. The code must be readable, as the result is used without a test.
  std::vector<std::uint8_t> values = *ReadShareCodeCharacters(code);
  // The old check would not fit the edited bits; a new one is worked out at the end.
  values.pop_back();
  std::vector<bool> bits;
  // Starts at 1 because the version is handed to the edit as a number of its own. Bits go highest
  // first, so the value 6 becomes 0, 0, 1, 1, 0.
  for (std::size_t i = 1; i < values.size(); ++i) {
    for (int b = 4; b >= 0; --b) bits.push_back((values[i] >> b) & 1);
  }
  edit(values[0], bits);
  // Keeps the version, edited or not, and drops the old packed values, which are built again from
  // the bits.
  values.resize(1);
  for (std::size_t i = 0; i < bits.size(); i += 5) {
    std::uint8_t value = 0;
    // Places past the end read as 0, so an edit may leave any number of bits: 22 bits make five
    // values, the last one padded with three zeros.
    for (std::size_t b = i; b < i + 5; ++b) value = static_cast<std::uint8_t>((value << 1) | (b < bits.size() && bits[b]));
    values.push_back(value);
  }
  // The check covers the version too, so this must come after both the version edit and the
  // repacking.
  values.push_back(ShareCodeCheckValue(values));
  return ShareCodeCharacters(values);
}

// Writes the lowest `count` bits of value, highest first, the order Recoded unpacks them in: 6 in
// three bits is 1, 1, 0. The bits must already be there, since indexing does not make the vector
// longer.
void SetBits(std::vector<bool>& bits, std::size_t first, int count, unsigned value) {
  for (int i = 0; i < count; ++i) bits[first + i] = (value >> (count - 1 - i)) & 1;
}

TEST(ShareCodeTest, EveryShippedStageComesBackFromItsCode) {
  const auto stages = ShippedStages();
  // Without this an empty or wrong folder would let the loop below pass with nothing tested.
  ASSERT_GE(stages.size(), 300u);
  // Longest code by form, operation and count, for the record.
  std::map<std::string, std::size_t> longest;
  for (const auto& [name, stage] : stages) {
    const std::string code = CodeOf(stage);
    const DecodedShareCode decoded = DecodeShareCode(code);
    // Must stop the test here, because the next line reads the stage.
    ASSERT_TRUE(decoded.stage) << name << " " << code << ": " << decoded.detail;
    EXPECT_EQ(*decoded.stage, stage) << name << " " << code;
    EXPECT_GT(decoded.solutions, 0u) << name;
    const std::string kind = std::to_string(stage.form) + "/" + std::to_string(stage.operation) + "/" +
                             std::to_string(stage.ope_num);
    // A kind not met before starts at 0, so its first code sets the length.
    longest[kind] = std::max(longest[kind], code.size());
    if (stage.form == kFormDigit && stage.ope_num == 1) {
      EXPECT_LE(code.size(), 16u) << name << " " << code;
    }
    if (stage.form == kFormSquare && stage.width == 3 && stage.height == 3) {
      EXPECT_LE(code.size(), 24u) << name << " " << code;
    }
  }
  for (const auto& [kind, length] : longest) std::cout << "longest code of form/operation/count " << kind << ": " << length << "\n";
}

TEST(ShareCodeTest, MadePuzzlesComeBackFromTheirCodes) {
  // Two matches are taken from a full 3 x 3 grid, which holds 9 + 4 + 1 = 14 squares, to leave 11.
  Stage squares = WithFirstSolution(testing::MakeStage(kFormSquare, kOperationDelete, 2, 11, 3, 3, FullSquareGrid(3, 3)));
  Stage shifted = squares;  // a grid drawn half a cell over, a header field most stages leave 0
  shifted.place_num = -1;
  const struct {
    const char* name;
    Stage stage;
  } cases[] = {
      {"one move on an equation", Equation("6+4=4", kOperationMove, 1)},
      {"two moves on two-digit operands", Equation("13+15=21", kOperationMove, 2)},
      {"a removal that shows tens digits", Equation("12-5=17", kOperationDelete, 2)},
      {"one removal that shows tens digits", Equation("18-12=7", kOperationDelete, 1)},
      {"digit header fields of any value", [] {
         // The fields are changed after the answer is found, so decoding has to prove the stage
         // with these values in place and still give both back.
         Stage stage = Equation("6+4=4", kOperationMove, 1);
         stage.place_num = -3;
         stage.height = 10;
         return stage;
       }()},
      {"an added match", Equation("12-5=17", kOperationAdd, 1)},
      {"squares taken away", squares},
      {"a shifted grid", shifted},
  };
  for (const auto& c : cases) {
    const std::string code = CodeOf(c.stage);
    const DecodedShareCode decoded = DecodeShareCode(code);
    ASSERT_TRUE(decoded.stage) << c.name << " " << code << ": " << decoded.detail;
    EXPECT_EQ(*decoded.stage, c.stage) << c.name << " " << code;
    // The stage with height 10 is left out of the length bound, since its header is not the usual
    // one.
    if (c.stage.form == kFormDigit && c.stage.ope_num == 1 && c.stage.height == 0) {
      EXPECT_LE(code.size(), 16u) << c.name << " " << code;
    }
  }
}

TEST(ShareCodeTest, ACodeReadsAsTypedOrPasted) {
  const Stage stage = Equation("6+4=4", kOperationMove, 1);
  const std::string code = CodeOf(stage);
  // The cuts below at 5 and 10 rely on this length to make three groups of five.
  ASSERT_EQ(code.size(), 15u);
  std::string small;
  // tolower is undefined for a negative char, hence the cast to unsigned first.
  for (char c : code) small += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string grouped = " " + code.substr(0, 5) + "-" + code.substr(5, 5) + " " + code.substr(10) + "\n";
  std::string look_alikes = code;
  // The letters O and l stand in for the digits 0 and 1, so the reader has to take them as those
  // digits.
  for (char& c : look_alikes) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
  for (const std::string& text : {small, grouped, look_alikes}) {
    const DecodedShareCode decoded = DecodeShareCode(text);
    ASSERT_TRUE(decoded.stage) << text << ": " << decoded.detail;
    EXPECT_EQ(*decoded.stage, stage) << text;
  }
}

TEST(ShareCodeTest, EveryChangedCharacterAndEverySwapIsCaught) {
  // The braces copy both stages, so the second outlives the vector it came from. Which shipped
  // stage is first depends on the order the folder is listed in.
  for (const Stage& stage : {Equation("6+4=4", kOperationMove, 1), ShippedStages().front().second}) {
    const std::string code = CodeOf(stage);
    for (std::size_t i = 0; i < code.size(); ++i) {
      // The version and check characters are changed as well. A changed version must also read as
      // damage, which means the check is tested before the version is believed.
      for (char other : kShareCodeAlphabet) {
        if (other == code[i]) continue;
        std::string typo = code;
        typo[i] = other;
        EXPECT_EQ(DecodeShareCode(typo).problem, ShareCodeProblem::kDamaged) << typo;
      }
      // Swapping two equal characters gives the same good code, so those pairs are passed over.
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_EQ(DecodeShareCode(swapped).problem, ShareCodeProblem::kDamaged) << swapped;
      }
    }
  }
}

TEST(ShareCodeTest, EachBadCodeSaysWhatIsWrong) {
  const std::string equation = CodeOf(Equation("6+4=4", kOperationMove, 1));
  const std::string squares = CodeOf(WithFirstSolution(testing::MakeStage(kFormSquare, kOperationDelete, 2, 11, 3, 3, FullSquareGrid(3, 3))));
  // The answer is solved for 11 squares and the goal changed afterwards. Encoding does not prove
  // the goal, so a code can still be made, and the refusal comes on decoding.
  Stage no_solution = WithFirstSolution(testing::MakeStage(kFormSquare, kOperationDelete, 2, 11, 3, 3, FullSquareGrid(3, 3)));
  no_solution.result_num = 10;  // of the 14 squares of a full 3x3 grid, no two removals leave 10
  // Header bits after the version: form (2), operation (2), count (3); squares: width (5), height (4).
  const struct {
    // The field widths give the positions used in SetBits: form at 0, operation at 2, count at 4,
    // width at 7 and height at 12. A height of 15 therefore sets the four bits from 12 to 15.
    const char* name;
    std::string text;
    ShareCodeProblem problem;
  } cases[] = {
      {"empty", "", ShareCodeProblem::kNotACode},
      {"only separators", " - - ", ShareCodeProblem::kNotACode},
      {"a sentence", "try this one!", ShareCodeProblem::kNotACode},
      {"a character no code has", equation.substr(0, 4) + "U" + equation.substr(5), ShareCodeProblem::kNotACode},
      {"too long", std::string(kMaxShareCodeLength + 1, '2'), ShareCodeProblem::kNotACode},
      {"two characters", equation.substr(0, 2), ShareCodeProblem::kNotACode},
      {"a wrong check character", equation.substr(0, equation.size() - 1) + (equation.back() == '7' ? "8" : "7"),
       ShareCodeProblem::kDamaged},
      {"cut short by one", equation.substr(0, equation.size() - 1), ShareCodeProblem::kDamaged},
      {"cut short by half", equation.substr(0, equation.size() / 2), ShareCodeProblem::kDamaged},
      {"a longer tail", Recoded(equation, [](std::uint8_t&, std::vector<bool>& bits) { bits.insert(bits.end(), 5, true); }),
       ShareCodeProblem::kDamaged},
      {"rows cut short, with a fitting check", Recoded(equation, [](std::uint8_t&, std::vector<bool>& bits) { bits.resize(20); }),
       ShareCodeProblem::kDamaged},
      {"version 0", Recoded(equation, [](std::uint8_t& version, std::vector<bool>&) { version = 0; }),
       ShareCodeProblem::kDamaged},
      {"a newer version", Recoded(equation, [](std::uint8_t& version, std::vector<bool>&) { version = 2; }),
       ShareCodeProblem::kNewerVersion},
      {"the newest version there can be", Recoded(equation, [](std::uint8_t& version, std::vector<bool>&) { version = 31; }),
       ShareCodeProblem::kNewerVersion},
      {"operation 0", Recoded(equation, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 2, 2, 0); }),
       ShareCodeProblem::kOverLimits},
      {"no operations", Recoded(equation, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 4, 3, 0); }),
       ShareCodeProblem::kOverLimits},
      {"more operations than the tray", Recoded(equation, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 4, 3, 7); }),
       ShareCodeProblem::kOverLimits},
      {"squares 15 high", Recoded(squares, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 12, 4, 15); }),
       ShareCodeProblem::kOverLimits},
      {"triangles 31 wide", Recoded(squares, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 0, 2, 1); SetBits(bits, 7, 5, 31); }),
       ShareCodeProblem::kOverLimits},
      {"a grid of no cells", Recoded(squares, [](std::uint8_t&, std::vector<bool>& bits) { SetBits(bits, 7, 5, 0); }),
       ShareCodeProblem::kOverLimits},
      {"an answer the operations do not reach", CodeOf([] {
         // The start figure itself is not one that a single move leads to. It encodes all the
         // same; the proof on decoding turns it down.
         Stage stage = Equation("6+4=4", kOperationMove, 1);
         stage.answer = stage.initial;
         return stage;
       }()),
       ShareCodeProblem::kNotSolvable},
      {"a goal no figure reaches", CodeOf(no_solution), ShareCodeProblem::kNotSolvable},
  };
  for (const auto& c : cases) {
    const DecodedShareCode decoded = DecodeShareCode(c.text);
    // The problem alone is not enough: a refusal must also hold back the stage, give a detail and
    // have a key for its message.
    EXPECT_EQ(decoded.problem, c.problem) << c.name << ": " << c.text << " (" << decoded.detail << ")";
    EXPECT_FALSE(decoded.stage) << c.name;
    EXPECT_FALSE(decoded.detail.empty()) << c.name;
    EXPECT_FALSE(ShareCodeProblemKey(decoded.problem).empty()) << c.name;
  }
}

TEST(ShareCodeTest, AProofOverTheWorkLimitIsRefused) {
  const std::string code = CodeOf(Equation("13+15=21", kOperationMove, 2));
  // The same code passes under the default limit, so the refusal below can come only from the
  // small one.
  EXPECT_TRUE(DecodeShareCode(code).stage);
  EXPECT_EQ(DecodeShareCode(code, 10).problem, ShareCodeProblem::kOverLimits);
}

TEST(ShareCodeTest, TheLargestGridsFitTheLongestCode) {
  // A grid needs one row more than its height, so the tallest that fits is one less than the work
  // rows.
  for (const auto& [form, width, height] : {std::tuple{kFormSquare, kMaxSquareWidth, kSquareWorkRows - 1},
                                            std::tuple{kFormTriangle, kMaxTriangleWidth, kTriangleWorkRows - 1}}) {
    Stage stage = testing::MakeStage(form, kOperationMove, 3, 1, width, height,
                                     form == kFormSquare ? FullSquareGrid(width, height) : testing::FullTriangleBoard(width, height));
    stage.answer.assign(stage.initial.size(), 0);  // an answer the operations do not reach: laid out in full
    const std::string code = CodeOf(stage);
    // Only the reading of the characters is tested. A full decode would refuse this stage, as its
    // answer is out of reach.
    EXPECT_TRUE(ReadShareCodeCharacters(code)) << code.size() << " characters";
  }
}

TEST(ShareCodeTest, StagesWithoutACodeSayWhy) {
  Stage off_slots = Equation("6+4=4", kOperationMove, 1);
  off_slots.initial[0] |= 1;  // the spare low bit of the result's units byte
  // Twelve cells high is past what the work rows hold, though the bitmap itself is complete for
  // that size.
  Stage over = testing::MakeStage(kFormSquare, kOperationMove, 1, 1, 3, 12, FullSquareGrid(3, 12));
  for (const Stage& stage : {off_slots, over}) {
    const EncodedShareCode encoded = EncodeShareCode(stage);
    EXPECT_FALSE(encoded.code);
    EXPECT_FALSE(encoded.error.empty());
  }
}

}  // namespace
}  // namespace board
