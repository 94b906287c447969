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

namespace menus {

// The maker ("Make"): the player types an equation, chooses the operation and the count; each
// change is checked on a worker thread (the solver lists every end state the player may reach,
// or says why the figure cannot be a puzzle), the maker picks the intended answer among them,
// and only then can the puzzle be saved to the shelf, its code copied. Undo takes back the
// last change.
class MakerController : public engine::Component {
 public:
  static constexpr std::size_t kMaxEquationBytes = 16;
  static constexpr std::size_t kShownAnswers = 6;

  // What the maker has chosen so far; undo goes back through these.
  struct Choice {
    int operation = board::kOperationMove;
    int count = 1;
    std::string equation;
    std::optional<std::size_t> answer;  // among the proven solutions
    std::string laidAnswer;             // an answer typed by hand
    friend bool operator==(const Choice&, const Choice&) = default;
  };

  // Scene references.
  engine::GameObject* panel = nullptr;
  engine::Text* field = nullptr;
  engine::Text* answerField = nullptr;
  engine::Image* fieldFace = nullptr;
  engine::Image* answerFieldFace = nullptr;
  engine::Text* status = nullptr;  // solutions and difficulty, or why not a puzzle
  engine::Text* notice = nullptr;  // saved and copied
  std::array<engine::Image*, 3> operationFaces{};  // move, add, remove
  std::array<engine::Image*, 3> countFaces{};      // 1, 2, 3
  std::array<engine::Button*, kShownAnswers> answerButtons{};
  std::array<engine::Text*, kShownAnswers> answerCaptions{};
  std::array<engine::Image*, kShownAnswers> answerFaces{};
  engine::Button* saveButton = nullptr;
  engine::Button* undoButton = nullptr;

  void Update() override;
  void OnDestroy() override;

  void PushOpen();
  void PushClose();
  void PushOperation(int operation);
  void PushCount(int count);
  void PushAnswer(std::size_t index);
  // Where typing goes: the starting equation, or an answer laid by hand.
  void PushStartField();
  void PushAnswerField();
  void PushSave();
  void PushUndo();

  const Choice& choice() const { return choice_; }

 private:
  struct Checked {
    std::optional<board::Stage> start;  // the parsed figure
    std::string parseError;
    board::MadeFigureCheck check;
    double difficulty = 0;
  };
  // Take a new choice (the old one kept for undo) and check it again.
  void Change(Choice next);
  void StartCheck();
  void Show();
  // Read the laid answer against the check: its solution's index, or why it is none.
  void ReadLaidAnswer(Choice& next) const;
  // Why the laid answer is no solution (the check found solutions).
  std::string LaidAnswerText() const;
  bool typingAnswer_ = false;

  Choice choice_;
  std::vector<Choice> history_;
  std::optional<Checked> checked_;  // of choice_ (without its answer); none while checking
  engine::BackgroundJob<Checked> job_;
};

}  // namespace menus
