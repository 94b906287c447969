#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/core/puzzle_maker.h"
#include "board/core/stage.h"
#include "engine/background_job.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/worker_jobs.h"
#include "menus/home_dialog.h"
#include "menus/maker_board.h"

namespace menus {

// The maker ("Make"): the player chooses the form (an equation, squares or triangles of a chosen
// size, a number of one to three digits), the operation and the count; an equation is typed, the
// other forms are laid by tapping the faint slots of the board. Each change is checked on a
// worker thread (the solver lists every end state the player may reach, or says why the figure
// cannot be a puzzle); the maker picks the intended answer among them or lays one by hand and is
// told at once what it is; only a proven answer can be saved to the shelf, its code copied. Undo
// takes back the last change.
class MakerController : public HomeDialog {
 public:
  static constexpr std::size_t kMaxEquationBytes = 16;
  static constexpr std::size_t kShownAnswers = 6;
  // The forms in the order of their buttons.
  static constexpr std::array<int, 4> kForms = {board::kFormDigit, board::kFormSquare, board::kFormTriangle,
                                                board::kFormSimpleDigit};
  // What the size buttons change.
  enum class Measure { kWidth, kHeight, kShapes, kDigits };

  // What the maker has chosen so far; undo goes back through these.
  struct Choice {
    board::MadeHeader header{.form = board::kFormDigit};
    std::string equation;                   // the equation form's start
    board::Bits start;                      // the other forms' start, laid by tapping
    std::optional<std::size_t> answer;      // among the proven solutions
    std::string laidAnswer;                 // an equation typed as the answer
    std::optional<board::Bits> laidFigure;  // an answer laid by tapping
    friend bool operator==(const Choice&, const Choice&) = default;
  };

  // Scene references.
  engine::GameObject* panel = nullptr;
  MakerBoard* board = nullptr;
  std::vector<engine::GameObject*> equationParts;  // shown for the equation form only
  std::vector<engine::GameObject*> boardParts;     // shown for the other forms only
  std::vector<engine::GameObject*> shapeParts;     // shown for squares and triangles only
  std::vector<engine::GameObject*> numberParts;    // shown for the number form only
  engine::Text* field = nullptr;
  engine::Text* answerField = nullptr;
  engine::Image* fieldFace = nullptr;
  engine::Image* answerFieldFace = nullptr;
  engine::Text* status = nullptr;  // solutions and difficulty, or why not a puzzle
  engine::Text* notice = nullptr;  // saved and copied
  std::array<engine::Image*, kForms.size()> formFaces{};
  std::array<engine::Image*, 3> operationFaces{};  // move, add, remove
  std::array<engine::Image*, 3> countFaces{};      // 1, 2, 3
  std::array<engine::Text*, 4> measureTexts{};     // by Measure
  std::array<engine::Image*, 2> figureFaces{};     // what taps lay: the start, the answer
  std::array<engine::Button*, kShownAnswers> answerButtons{};
  std::array<engine::Text*, kShownAnswers> answerCaptions{};
  std::array<engine::Image*, kShownAnswers> answerFaces{};
  // The other forms' answers: small buttons under the board, a number's value or the answer's place.
  std::array<engine::Button*, kShownAnswers> boardAnswerButtons{};
  std::array<engine::Text*, kShownAnswers> boardAnswerCaptions{};
  std::array<engine::Image*, kShownAnswers> boardAnswerFaces{};
  engine::Button* saveButton = nullptr;
  engine::Button* undoButton = nullptr;

  void Update() override;
  void OnDestroy() override;

  void PushOpen();
  void PushClose();
  void PushForm(int form);
  void PushMeasure(Measure measure, int step);
  void PushOperation(int operation);
  void PushCount(int count);
  void PushAnswer(std::size_t index);
  // Where typing goes (the equation form): the starting equation, or an answer laid by hand.
  void PushStartField();
  void PushAnswerField();
  // What taps on the board lay (the other forms): the start, or an answer by hand.
  void PushLayStart();
  void PushLayAnswer();
  // A slot of the board tapped.
  void PushSlot(int row, int bit);
  void PushSave();
  void PushUndo();

  const Choice& choice() const { return choice_; }

 private:
  using Checked = game::CheckedFigure;
  static bool IsEquation(const board::MadeHeader& h) { return h.form == board::kFormDigit; }
  static bool IsShapes(const board::MadeHeader& h) {
    return h.form == board::kFormSquare || h.form == board::kFormTriangle;
  }
  // Take a new choice (the old one kept for undo) and check it again when the figure changed.
  void Change(Choice next);
  static bool SameFigure(const Choice& a, const Choice& b);
  // True while there is nothing to check: no equation typed, or no match laid.
  bool NothingToCheck() const;
  void StartCheck();
  void Show();
  void ShowParts();
  void ShowBoard();
  // The answer a change laid by hand, against the check: its solution's index, or none.
  void ReadLaidAnswer(Choice& next) const;
  // The figure of an answer laid by hand (typed or tapped), if it is one the board shows.
  std::optional<board::Bits> LaidAnswerFigure(const Choice& c) const;
  // Why the laid answer is no solution (the check found solutions).
  std::string LaidAnswerText() const;
  std::string AnswerCaption(std::size_t index) const;
  std::string SolutionsText() const;
  // The difficulty on the shipped stages' scale, with the answer picked (or the first).
  double Difficulty() const;
  // The answer the board shows while the maker lays one: laid by hand, picked, or the start.
  board::Bits AnswerOnBoard() const;
  bool typingAnswer_ = false;  // the equation form: typing goes to the answer field
  bool layingAnswer_ = false;  // the other forms: taps lay the answer

  Choice choice_;
  std::vector<Choice> history_;
  std::optional<Checked> checked_;  // of choice_ (without its answer); none while checking
  engine::BackgroundJob<Checked> job_;
};

}  // namespace menus
