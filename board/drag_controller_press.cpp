// Presses on the board, the player's and its own: ask the rules, then start the flight; the
// ends of the flights with the goal test, and the refusal hop.
#include <cmath>

#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/world.h"
#include "presentation/sound_controller.h"

namespace board {
namespace {

using engine::Ease;
using presentation::SEtype;
using presentation::SoundController;

// UnMovable is in neither this test nor the next, so a press on a match fixed by a hint does
// nothing.
bool IsMatch(const engine::GameObject* go) { return go->tag == TagName::Movable || go->tag == TagName::Moved; }
bool IsOutline(const engine::GameObject* go) { return go->tag == TagName::Shadow || go->tag == TagName::DarkShadow; }

}  // namespace

bool DragController::OnPointerDown(engine::PointerEvent& event) {
  engine::GameObject* target = event.target;
  if (!target || target->transform.parent() != &transform()) return false;
  if (held_) {
    // The release of the last press never came (the pointer was lost): that match goes to
    // the tray as a tap's would, or the board would stay locked for good.
    const HeldMatch lost = *held_;
    held_.reset();
    if (world().IsAlive(lost.go)) FlyToTray(lost.go, lost.slot, lost.traySlot, true, lost.dragging);
    return true;
  }
  OnPlayerPress(target, true, nullptr);
  if (held_) held_->grab = target->transform.localPosition - transform().InverseTransformPoint(event.position);
  return true;
}

void DragController::OnPlayerPress(engine::GameObject* target) { OnPlayerPress(target, false, nullptr); }

void DragController::OnPlayerPress(engine::GameObject* target, bool holdLift, const engine::Vec3* placeFrom) {
  // An undo shows the header as it was before this press; a refusal's message is no state
  // worth bringing back (its own routine would not take it away again).
  const std::string shownBefore = headerText_ == alert ? title : headerText_;
  ShowHeader(title);
  const auto slot = GetPositionBitMapValue(target->transform);
  if (!slot) return;  // a match on its way somewhere
  if (IsMatch(target)) {
    const LiftRule rule = state_.CanLift(*slot);
    if (rule == LiftRule::Refused) return Refuse(target, true);
    if (rule == LiftRule::Ignored || isTweenMoving) return;
    RecordStep(shownBefore);
    const BoardMove lift = state_.Lift(*slot, Presser::Player);
    BeginLift();
    if (holdLift) {
      // The match waits for the release (a tap) or follows the finger (a drag).
      held_ = HeldMatch{target, target->transform.localPosition, lift.traySlot, {}, false};
    } else {
      FlyToTray(target, target->transform.localPosition, lift.traySlot, true, false);
    }
    if (gameCont) gameCont->AddMoveCount(1);
  } else if (IsOutline(target)) {
    if (!state_.CanPlace(*slot) || isTweenMoving) return;
    RecordStep(shownBefore);
    ShowPlace(target, state_.Place(*slot, Presser::Player), true, placeFrom);
    if (gameCont) gameCont->AddMoveCount(1);
  }
}

void DragController::OnPointerDown(engine::GameObject* go) {
  const auto slot = GetPositionBitMapValue(go->transform);
  if (!slot) return;
  if (IsMatch(go)) {
    switch (state_.CanLift(*slot)) {
      case LiftRule::Refused: return Refuse(go, false);
      case LiftRule::Ignored: return;
      case LiftRule::Allowed: break;
    }
    const BoardMove lift = state_.Lift(*slot, Presser::Board);
    BeginLift();
    FlyToTray(go, go->transform.localPosition, lift.traySlot, false, false);
  } else if (IsOutline(go)) {
    if (state_.CanPlace(*slot)) ShowPlace(go, state_.Place(*slot, Presser::Board), false);
  }
}

void DragController::Refuse(engine::GameObject* target, bool byPlayer) {
  if (isTweenMoving) return;
  // Locks the board for the length of the hop; OnCompleteNojump releases it.
  isTweenMoving = true;
  SoundController::PlaySE(SEtype::NoMove);
  if (byPlayer) {
    if (gameCont) gameCont->ShowRefusal(alert);
    StartRoutine(resetAlert());
  }
  hopMatch(target, timeUp);
}

void DragController::OnCompleteDelete(const engine::Params& param) {
  auto* go = param.Get<engine::GameObject*>("go");
  if (!world().IsAlive(go)) return;
  world().Destroy(go);
  // The rules put the match into the tray when it was lifted; the tray shows it as it lands.
  ShowTray();
  AfterFlight(param.Has("player") && param.Get<bool>("player"));
}

void DragController::OnCompleteAdd(const engine::Params& param) {
  auto* go = param.Get<engine::GameObject*>("go");
  if (!world().IsAlive(go)) return;
  go->transform.Rotate(param.Get<float>("rotation"));
  // Sets the exact slot position, so rounding in the relative moves does not add up.
  go->transform.localPosition = {param.Get<float>("toX"), param.Get<float>("toY"), 0};
  const std::string& value = param.Get<std::string>("value");
  // Registers the landed position, so that later lookups from this match find its slot; an entry
  // already there stays.
  if (!value.empty()) PositionBitMap.emplace(GetPositionBitMapKey(go->transform), value);
  AfterFlight(param.Has("player") && param.Get<bool>("player"));
}

bool DragController::AfterFlight(bool byPlayer) {
  // Handed over already: the celebration keeps the lock (the rules change whole at once, so a
  // retry's or a hint's later flights can land on a board that is solved).
  if (celebration_ != Celebration::None) return true;
  if (CheckGoal() && IsGameScreenPresent()) {
    if (shadow) {
      shadow->gameObject()->SetActive(true);
      shadow->raycastTarget = true;
    }
    celebration_ = Celebration::Waiting;
    gameCont->CompleteGoal();
    return true;
  }
  if (!hintShowing) {
    isTweenMoving = false;
    if (hintButton) hintButton->interactable = true;
    // The count is used up and the figure still wrong: say why (not after the hint's or the
    // retry's flights, which are no guesses of the player's).
    if (byPlayer && state_.progress()[2]) ShowWhatIsWrong();
  }
  return false;
}

void DragController::hopMatch(engine::GameObject* go, float time) {
  const float z = go->transform.localRotation * engine::kDegToRad;
  // The hop follows the match's angle by a quarter of yup: at 0 degrees it goes straight up, at 90
  // degrees sideways. Out and back take time seconds each.
  const float sx = std::sin(z) * yup / 4;
  const float sy = std::cos(z) * yup / 4;
  const engine::Vec3 start = go->transform.localPosition;
  auto& tweens = world().tweens;
  tweens.MoveBy(go, {sx, 0, 0}, {.time = time, .ease = Ease::EaseOutCirc});
  tweens.MoveBy(go, {0, sy, 0}, {.time = time, .ease = Ease::EaseOutCirc});
  tweens.MoveBy(go, {-sx, 0, 0}, {.time = time, .delay = time, .ease = Ease::EaseInCirc});
  engine::Params done;
  done.Set("go", go).Set("x", start.x).Set("y", start.y);
  tweens.MoveBy(go, {0, -sy, 0},
                {.time = time,
                 .delay = time,
                 .ease = Ease::EaseInCirc,
                 .onComplete = OperationRef("OnCompleteNojump"),
                 .onCompleteParams = done});
}

void DragController::hopMatch(engine::GameObject* go) { hopMatch(go, time4lastjump); }

void DragController::OnCompleteNojump(const engine::Params& param) {
  auto* go = param.Get<engine::GameObject*>("go");
  if (!world().IsAlive(go)) return;
  const float x = param.Get<float>("x"), y = param.Get<float>("y");
  // Puts the match back exactly where the hop began.
  go->transform.localPosition = {x, y, 0};
  const std::string key = GetPositionBitMapKey(go->transform);
  // If the key made from the transform is missing, it gets the slot value stored under the key
  // made from x and y, so the match can still be found by its position.
  if (!PositionBitMap.count(key)) {
    if (auto it = PositionBitMap.find(GetPositionBitMapKey(x, y)); it != PositionBitMap.end())
      PositionBitMap.emplace(key, it->second);
  }
  isTweenMoving = false;
}

engine::Routine DragController::resetAlert() {
  // Leaves the refusal's message up for three seconds before the title returns.
  co_await engine::WaitForSeconds{3.0f};
  ShowHeader(title);
}

}  // namespace board
