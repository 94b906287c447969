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
  isTweenMoving = true;
  SoundController::PlaySE(SEtype::NoMove);
  if (byPlayer) {
    if (gameCont) gameCont->ShowRefusal(alert);
    StartRoutine(resetAlert());
  }
  hopMatch(target, timeUp);
}

void DragController::BeginLift() {
  isTweenMoving = true;
  SoundController::PlaySE(SEtype::Move);
}

void DragController::FlyToTray(engine::GameObject* target, engine::Vec3 slot, int traySlot, bool byPlayer,
                               bool straight) {
  engine::Transform& t = target->transform;
  t.Rotate(-t.localRotation);
  const engine::Vec3 tray = TraySlotPoint(traySlot);
  engine::Params done;
  done.Set("go", target).Set("fromX", slot.x).Set("fromY", slot.y).Set("player", byPlayer);
  auto& tweens = world().tweens;
  if (straight) {
    // A match dropped away from any slot goes straight home from wherever it was let go.
    tweens.ScaleTo(target, {baseRate, baseRate, baseRate}, {.time = tm});
    tweens.MoveTo(target, tray, {.time = tm, .ease = Ease::EaseInExpo, .onComplete = OperationRef("OnCompleteDelete"),
                                 .onCompleteParams = done});
    return;
  }

  // Up by yup, then down into the tray, shrinking, in tm seconds.
  const float x1 = t.localPosition.x, y1 = t.localPosition.y;
  const float dx = x1 - tray.x;
  const float fall = y1 - tray.y + yup;
  const float path = fall + yup;
  const float rise = yup * tm / path;
  const float drop = fall * tm / path;
  tweens.ScaleTo(target, {baseRate, baseRate, baseRate}, {.time = rise + drop});
  tweens.MoveBy(target, {-dx * yup / path, 0, 0}, {.time = rise});
  tweens.MoveBy(target, {0, yup, 0}, {.time = rise, .ease = Ease::EaseOutExpo});
  tweens.MoveBy(target, {-fall * dx / path, 0, 0}, {.time = drop, .delay = rise});
  tweens.MoveBy(target, {0, -fall, 0},
                {.time = drop,
                 .delay = rise,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompleteDelete"),
                 .onCompleteParams = done});
}

namespace {

// The template and the tag of a match of each kind.
std::pair<const char*, const char*> MatchLook(SlotMatch kind) {
  switch (kind) {
    case SlotMatch::Moved: return {"Matches/matchE", TagName::Moved};
    case SlotMatch::Fixed: return {"Matches/matchB", TagName::UnMovable};
    default: return {"Matches/matchA", TagName::Movable};
  }
}

}  // namespace

void DragController::ShowPlace(engine::GameObject* target, const BoardMove& move, bool byPlayer,
                               const engine::Vec3* from) {
  isTweenMoving = true;
  ShowTray();
  const auto [path, tag] = MatchLook(move.placed);
  engine::GameObject* match = world().Instantiate(path);
  const engine::Vec3 tray = TraySlotPoint(move.traySlot);
  engine::Params done;
  done.Set("go", match)
      .Set("rotation", target->transform.localRotation)
      .Set("toX", target->transform.localPosition.x)
      .Set("toY", target->transform.localPosition.y)
      .Set("value", FormatSlotValue(move.to.row, move.to.bit))
      .Set("player", byPlayer);
  SoundController::PlaySE(SEtype::Move);
  auto& tweens = world().tweens;
  if (from) {
    // A dropped match settles from where it was let go onto its slot.
    putMatch(match, tag, true, from->x, from->y, match_scale, 0);
    tweens.MoveTo(match, target->transform.localPosition,
                  {.time = tm, .ease = Ease::EaseOutExpo, .onComplete = OperationRef("OnCompleteAdd"),
                   .onCompleteParams = done});
    return;
  }
  putMatch(match, tag, true, tray.x, tray.y, baseRate, 0);

  // Up above the slot, then down onto it, growing, in tm seconds.
  const engine::Vec3 to = target->transform.localPosition;
  const float dx = to.x - tray.x;
  const float climb = to.y - tray.y + yup;
  const float path_length = climb + yup;
  const float rise = climb * tm / path_length;
  const float drop = yup * tm / path_length;
  tweens.ScaleTo(match, {match_scale, match_scale, match_scale}, {.time = rise + drop});
  tweens.MoveBy(match, {climb * dx / path_length, 0, 0}, {.time = rise});
  tweens.MoveBy(match, {0, climb, 0}, {.time = rise, .ease = Ease::EaseOutExpo});
  tweens.MoveBy(match, {dx * yup / path_length, 0, 0}, {.time = drop, .delay = rise});
  tweens.MoveBy(match, {0, -yup, 0},
                {.time = drop,
                 .delay = rise,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompleteAdd"),
                 .onCompleteParams = done});
}

void DragController::OnPointerDown(engine::GameObject* goFrom, engine::GameObject* goTo, int direcion) {
  const auto from = GetPositionBitMapValue(goFrom->transform);
  const auto to = GetPositionBitMapValue(goTo->transform);
  if (!from || !to) return;
  ShowShift(goFrom, goTo, state_.Shift(*from, *to, direcion == 1));
}

void DragController::ShowShift(engine::GameObject* goFrom, engine::GameObject* goTo, const BoardMove& move) {
  isTweenMoving = true;
  const float a = goFrom->transform.localPosition.x, b = goFrom->transform.localPosition.y;
  world().Destroy(goFrom);
  ShowTray();

  const auto [path, tag] = MatchLook(move.placed);
  engine::GameObject* match = world().Instantiate(path);
  putMatch(match, tag, true, a, b, match_scale, 0);
  SoundController::PlaySE(SEtype::Move);

  const float c = goTo->transform.localPosition.x, e = goTo->transform.localPosition.y;
  const float up = e > b ? e - b + yup : yup;
  const float down = e > b ? yup : b - e + yup;
  auto& tweens = world().tweens;
  tweens.MoveBy(match, {(c - a) / 2, 0, 0}, {.time = timeUp});
  tweens.MoveBy(match, {0, up, 0}, {.time = timeUp, .ease = Ease::EaseOutExpo});
  tweens.MoveBy(match, {(c - a) / 2, 0, 0}, {.time = timeDown, .delay = timeUp});
  engine::Params done;
  done.Set("go", match)
      .Set("rotation", goTo->transform.localRotation)
      .Set("toX", c)
      .Set("toY", e)
      .Set("value", FormatSlotValue(move.to.row, move.to.bit));
  tweens.MoveBy(match, {0, -down, 0},
                {.time = timeDown,
                 .delay = timeUp,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompleteAdd"),
                 .onCompleteParams = done});
}

void DragController::ShowMoves(const std::vector<BoardMove>& moves) {
  for (const BoardMove& move : moves) {
    switch (move.kind) {
      case BoardMove::Kind::Lift:
        if (engine::GameObject* match = MatchOn(move.from)) {
          BeginLift();
          FlyToTray(match, match->transform.localPosition, move.traySlot, false, false);
        }
        break;
      case BoardMove::Kind::Place:
        if (engine::GameObject* outline = OutlineOn(move.to)) ShowPlace(outline, move, false);
        break;
      case BoardMove::Kind::Shift: {
        engine::GameObject* match = MatchOn(move.from);
        engine::GameObject* outline = OutlineOn(move.to);
        if (match && outline) ShowShift(match, outline, move);
        break;
      }
      case BoardMove::Kind::Refusal:
        if (engine::GameObject* match = MatchOn(move.from)) Refuse(match, false);
        break;
    }
  }
}

engine::GameObject* DragController::MatchOn(const SlotValue& slot) const {
  for (const char* tag : {TagName::Movable, TagName::Moved})
    for (engine::GameObject* go : FindTagged(tag))
      if (GetPositionBitMapValue(go->transform) == slot) return go;
  return nullptr;
}

engine::GameObject* DragController::OutlineOn(const SlotValue& slot) const {
  for (const char* tag : {TagName::Shadow, TagName::DarkShadow})
    for (engine::GameObject* go : FindTagged(tag))
      if (GetPositionBitMapValue(go->transform) == slot) return go;
  return nullptr;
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
  go->transform.localPosition = {param.Get<float>("toX"), param.Get<float>("toY"), 0};
  const std::string& value = param.Get<std::string>("value");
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
  go->transform.localPosition = {x, y, 0};
  const std::string key = GetPositionBitMapKey(go->transform);
  if (!PositionBitMap.count(key)) {
    if (auto it = PositionBitMap.find(GetPositionBitMapKey(x, y)); it != PositionBitMap.end())
      PositionBitMap.emplace(key, it->second);
  }
  isTweenMoving = false;
}

engine::Routine DragController::resetAlert() {
  co_await engine::WaitForSeconds{3.0f};
  ShowHeader(title);
}

}  // namespace board
