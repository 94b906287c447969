#include "board/core/slot_layout.h"
#include "board/drag_controller.h"
#include "board/figure_problem_text.h"
#include "board/match_colours.h"
#include "board/tag_name.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "progress/localization_manager.h"

namespace board {
namespace {

// The problem tint blinks, so it is seen without colour as well.
constexpr int kBlinks = 3;

bool IsMatchObject(const engine::GameObject* go) {
  // A hint's marker is a fixed outline, not a match.
  return (go->tag == TagName::Movable || go->tag == TagName::Moved || go->tag == TagName::UnMovable) &&
         go->name != "matchC";
}

}  // namespace

void DragController::ShowWhatIsWrong() {
  if (!state_.stageInfo()) return;
  const Stage& stage = *state_.stageInfo();
  const FigureDiagnosis diagnosis = DiagnoseFigure(stage, state_.curBits());
  if (diagnosis.fault == FigureFault::None) return;
  TextLookup text = textLookup;
  if (!text) {
    const progress::LocalizationManager* table = progress::LocalizationManager::Instance();
    if (table) text = [table](const std::string& key) { return table->GetText(key); };
  }
  if (text) {
    ShowProblem(DescribeFigureProblem(diagnosis, stage.form, text));
  }
  std::vector<engine::GameObject*> objects = ProblemObjects(diagnosis);
  StopBlinking();
  if (objects.empty()) return;
  for (engine::GameObject* go : objects) {
    if (const auto* picture = go->GetComponent<engine::SpriteRenderer>()) blinking_.push_back({go, picture->color});
  }
  blinkRoutine_ = StartRoutine(Blink());
}

void DragController::StopBlinking() {
  // A blink cut short by the next one gives its matches their wood back first, or the next
  // would take the lit colour for theirs.
  if (blinkRoutine_ != 0) StopRoutine(blinkRoutine_);
  blinkRoutine_ = 0;
  for (const auto& [go, wood] : blinking_) {
    if (!world().IsAlive(go)) continue;
    if (auto* picture = go->GetComponent<engine::SpriteRenderer>()) picture->color = wood;
  }
  blinking_.clear();
}

std::vector<engine::GameObject*> DragController::ProblemObjects(const FigureDiagnosis& d) const {
  // Registered matches whose slot the fault concerns.
  std::vector<std::uint64_t> slots;
  switch (d.fault) {
    case FigureFault::ShapeCount:
    case FigureFault::StrayMatches: slots = d.stray; break;
    case FigureFault::NotADigit:
    case FigureFault::WrongNumber:
      slots = {0};
      for (SymbolPosition p : d.not_digits) slots[0] |= SymbolPositionMask(p);
      break;
    case FigureFault::NoOperator: slots = {OperatorMask()}; break;
    default: break;
  }
  // Fixed strokes are not registered: the operator's and the equals sign's are found where
  // the layout puts them.
  std::vector<std::string> fixedKeys;
  if (d.fault == FigureFault::NoOperator || d.fault == FigureFault::UntrueEquation) {
    const SlotKind wanted = d.fault == FigureFault::NoOperator ? SlotKind::OperatorStroke : SlotKind::EqualsStroke;
    for (const LayoutEntry& e : LayOutStage(*state_.stageInfo()).entries)
      if (e.kind == wanted) fixedKeys.push_back(GetPositionBitMapKey(e.x, e.y));
  }
  std::vector<engine::GameObject*> out;
  for (engine::Transform* child : transform().children()) {
    engine::GameObject* go = child->gameObject();
    if (!world().IsAlive(go) || !IsMatchObject(go)) continue;
    const std::string key = GetPositionBitMapKey(*child);
    if (const auto slot = GetPositionBitMapValue(key); slot && HasBit(slots, *slot)) {
      out.push_back(go);
    } else if (!slot && std::find(fixedKeys.begin(), fixedKeys.end(), key) != fixedKeys.end()) {
      out.push_back(go);
    }
  }
  return out;
}

engine::Routine DragController::Blink() {
  const float half = problemGlowSeconds / (2 * kBlinks);
  for (int blink = 0; blink < 2 * kBlinks; ++blink) {
    const bool lit = blink % 2 == 0;
    for (const auto& [go, wood] : blinking_) {
      if (!world().IsAlive(go)) continue;
      if (auto* picture = go->GetComponent<engine::SpriteRenderer>()) picture->color = lit ? kProblemTint : wood;
    }
    co_await engine::WaitForSeconds{half};
  }
  blinking_.clear();
  blinkRoutine_ = 0;
}

}  // namespace board
