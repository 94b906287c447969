/*
 * Turns a figure's diagnosis into one line of text, by choosing a text key from the fault and the
 * form, looking it up through the caller's function and putting the diagnosis's values into the
 * marks.
 */
#include "board/figure_problem_text.h"

#include <vector>

namespace board {
namespace {

// Put the arguments in for {0}, {1}, ... of a text.
std::string Fill(std::string pattern, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted text, so an argument that contains its own mark
    // cannot loop forever. With "4" and "5", "{0} of {1}" becomes "4 of {1}" and then "4 of 5".
    for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + args[i].size()))
      pattern.replace(at, mark.size(), args[i]);
  }
  return pattern;
}

}  // namespace

std::string DescribeFigureProblem(const FigureDiagnosis& d, int form, const TextLookup& text) {
  const bool squares = form == kFormSquare;
  switch (d.fault) {
    case FigureFault::None: return {};
    case FigureFault::ShapeCount:
      // English says "1 square" but "4 squares"; the one-shape text has the count built in.
      if (d.shapes_found == 1)
        return Fill(text(squares ? "wrong_square_one" : "wrong_triangle_one"), {std::to_string(d.shapes_wanted)});
      // Here {0} is the count found and {1} the count wanted, whereas in the one-shape texts {0}
      // is the count wanted.
      return Fill(text(squares ? "wrong_squares" : "wrong_triangles"),
                  {std::to_string(d.shapes_found), std::to_string(d.shapes_wanted)});
    case FigureFault::StrayMatches: return text(squares ? "wrong_stray_square" : "wrong_stray_triangle");
    case FigureFault::NotADigit:
      // Only the digit form has a text of its own for this; other forms quote the number, as
      // WrongNumber does.
      return form == kFormDigit ? text("wrong_not_digit") : Fill(text("wrong_number"), {d.number});
    case FigureFault::NoOperator: return text("wrong_no_operator");
    case FigureFault::UntrueEquation: return Fill(text("wrong_equation"), {d.left_side, d.right_side});
    case FigureFault::WrongNumber: return Fill(text("wrong_number"), {d.number});
  }
  return {};
}

}  // namespace board
