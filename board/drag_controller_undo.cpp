#include <algorithm>

#include "board/drag_controller.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "presentation/sound_controller.h"

namespace board {
namespace {

using presentation::SEtype;
using presentation::SoundController;

// Board objects are built from templates whose object is named after the template.
constexpr const char* kTemplateFolder = "Matches/";

}  // namespace

bool DragController::CanUndo() const {
  if (state_.UndoSteps() == 0 || isTweenMoving || hintShowing || !state_.stageInfo()) return false;
  // The opening's flights are not under the lock, but a snapshot cannot hold a match mid-air.
  for (const engine::Transform* child : transform().children())
    if (world().tweens.Count(child->gameObject()) > 0) return false;
  return true;
}

bool DragController::Undo() {
  if (!CanUndo()) {
    RefuseUndo();
    return false;
  }
  const BoardSnapshot snapshot = std::move(history_.back());
  history_.pop_back();
  state_.Undo();
  RestoreSnapshot(snapshot);
  SoundController::PlaySE(SEtype::Move);
  return true;
}

void DragController::RefuseUndo() {
  SoundController::PlaySE(SEtype::NoMove);
  // The button hops as a refused match does, but apart from the board's lock: a refusal while
  // a match flies must not unlock the board when the hop ends.
  if (!undoButton || world().tweens.Count(undoButton) > 0) return;
  // The resting place is read only while no tween runs on the button: read in mid-hop it would lie
  // too high, and repeated refusals would make the button creep upwards. The way down is delayed
  // by timeUp, just as long as the way up takes.
  const engine::Vec3 start = undoButton->transform.localPosition;
  auto& tweens = world().tweens;
  tweens.MoveBy(undoButton, {0, yup / 4, 0}, {.time = timeUp, .ease = engine::Ease::EaseOutCirc});
  tweens.MoveTo(undoButton, start, {.time = timeUp, .delay = timeUp, .ease = engine::Ease::EaseInCirc});
}

void DragController::RecordStep(const std::string& header) {
  history_.push_back(TakeSnapshot());
  // Replaces the headerText_ that TakeSnapshot stored, so an undo shows the header the caller
  // chose.
  history_.back().header = header;
}

BoardSnapshot DragController::TakeSnapshot() const {
  BoardSnapshot s;
  for (const engine::Transform* child : transform().children()) {
    const engine::GameObject* go = child->gameObject();
    if (!world().IsAlive(go)) continue;
    const auto* box = go->GetComponent<engine::BoxCollider2D>();
    s.objects.push_back({go->id(), kTemplateFolder + go->name, go->tag, go->activeSelf(), child->localPosition,
                         child->localRotation, child->localScale, !box || box->raycastTarget});
  }
  s.positions = PositionBitMap;
  s.header = headerText_;
  return s;
}

void DragController::RestoreSnapshot(const BoardSnapshot& s) {
  // No routine may keep pointers to the objects rebuilt here.
  StopBlinking();
  for (engine::Transform* child : transform().children()) world().Destroy(child->gameObject());

  std::vector<std::size_t> byCreation(s.objects.size());
  for (std::size_t i = 0; i < byCreation.size(); ++i) byCreation[i] = i;
  std::sort(byCreation.begin(), byCreation.end(),
            [&](std::size_t a, std::size_t b) { return s.objects[a].creationOrder < s.objects[b].creationOrder; });
  std::vector<engine::GameObject*> rebuilt(s.objects.size());
  for (std::size_t i : byCreation) {
    const BoardObjectState& o = s.objects[i];
    engine::GameObject* go = world().Instantiate(o.templatePath);
    go->tag = o.tag;
    go->SetActive(o.active);
    go->transform.SetParent(&transform(), false);
    go->transform.localPosition = o.position;
    go->transform.localRotation = o.rotation;
    go->transform.localScale = o.scale;
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->raycastTarget = o.catchesPresses;
    rebuilt[i] = go;
  }
  for (engine::GameObject* go : rebuilt) go->transform.SetAsLastSibling();

  PositionBitMap = s.positions;
  ShowTray();
  CheckGoal();  // the marks of the restored rules
  ShowHeader(s.header);
}

}  // namespace board
