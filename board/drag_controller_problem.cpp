#include "board/core/slot_layout.h"
#include "board/drag_controller.h"
#include "board/figure_problem_text.h"
#include "board/tag_name.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "progress/localization_manager.h"

namespace board {
namespace {

// Vermillion of the colour-blind-safe palette: apart from the wood of the matches for every
// common kind of colour vision, and it blinks, so it is seen without colour as well.
constexpr engine::Color kProblemTint{0.84f, 0.37f, 0.0f, 1.0f};
constexpr int kBlinks = 3;

bool IsMatchObject(const engine::GameObject* go) {
  // A hint's marker is a fixed outline, not a match.
  return (go->tag == TagName::Movable || go->tag == TagName::Moved || go->tag == TagName::UnMovable) &&
         go->name != "matchC";
}

}  // namespace

void DragController::ShowWhatIsWrong() {
  if (!stageInfo) return;
  const FigureDiagnosis diagnosis = DiagnoseFigure(*stageInfo, curBits);
  if (diagnosis.fault == FigureFault::None) return;
  TextLookup text = textLookup;
  if (!text) {
    const progress::LocalizationManager* table = progress::LocalizationManager::Instance();
    if (table) text = [table](const std::string& key) { return table->GetText(key); };
  }
  if (text) {
    const std::string line = DescribeFigureProblem(diagnosis, stageInfo->form, text);
    headerText_ = line;
    if (gameCont) gameCont->ShowFigureProblem(line);
  }
  std::vector<engine::GameObject*> objects = ProblemObjects(diagnosis);
  if (!objects.empty()) StartRoutine(Blink(std::move(objects)));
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
    for (const LayoutEntry& e : LayOutStage(*stageInfo).entries)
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

engine::Routine DragController::Blink(std::vector<engine::GameObject*> objects) {
  std::vector<engine::Color> wood;
  for (engine::GameObject* go : objects) {
    const auto* picture = go->GetComponent<engine::SpriteRenderer>();
    wood.push_back(picture ? picture->color : engine::Color{1, 1, 1, 1});
  }
  const float half = problemGlowSeconds / (2 * kBlinks);
  for (int blink = 0; blink < 2 * kBlinks; ++blink) {
    const bool lit = blink % 2 == 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (!world().IsAlive(objects[i])) continue;
      if (auto* picture = objects[i]->GetComponent<engine::SpriteRenderer>()) picture->color = lit ? kProblemTint : wood[i];
    }
    co_await engine::WaitForSeconds{half};
  }
}

}  // namespace board
