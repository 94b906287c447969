/*
 * Turns presses into flights of matches between the board's slots and the tray, and keeps bits,
 * counters and tray pictures in step with them. A player's press goes through OnPlayerPress, which
 * checks the stage's limits and records an undo step before Lift or Place; the hint uses the
 * OnPointerDown overloads that take game objects. A flight sets isTweenMoving and changes curBits
 * at its start, and its last tween calls OnCompleteDelete or OnCompleteAdd. Both end in
 * AfterFlight, which unlocks the board or, on a solved stage, leaves it locked and reports the
 * goal.
 */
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
    // This press is used up by sending the lost match home; the player presses again for anything
    // else.
    held_.reset();
    if (world().IsAlive(lost.go)) FlyToTray(lost.go, lost.slot, true, lost.dragging);
    return true;
  }
  OnPlayerPress(target, true, nullptr);
  // held_ is set here only if the press lifted a match. OnDrag adds grab to the finger's point, so
  // the match does not jump: match at x 2.0 and finger at 1.8 give 0.2, and a finger at 3.0 then
  // puts the match at 3.2.
  if (held_) held_->grab = target->transform.localPosition - transform().InverseTransformPoint(event.position);
  return true;
}

void DragController::OnPlayerPress(engine::GameObject* target) { OnPlayerPress(target, false, nullptr); }

void DragController::OnPlayerPress(engine::GameObject* target, bool holdLift, const engine::Vec3* placeFrom) {
  // An undo shows the header as it was before this press; a refusal's message is no state
  // worth bringing back (its own routine would not take it away again).
  const std::string shownBefore = headerText_ == alert ? title : headerText_;
  // The old header has to be read before this replaces it.
  ShowHeader(title);
  const Stage& stage = *stageInfo;
  if (IsMatch(target)) {
    // matchCounter is the number of matches in the tray. Delete and move stages allow ope_num of
    // them; an add stage has no such limit on lifting.
    if (stage.operation != kOperationAdd && matchCounter == stage.ope_num) return Refuse(target, true);
    // With all moves used, a match on one of its starting slots is refused, but one already moved
    // can be lifted again. With ope_num 1, a match placed on a new slot leaves matchCounter at 0
    // and movingMatchCounter at 1, so it is this test that stops a second one.
    if (stage.operation == kOperationMove && movingMatchCounter == stage.ope_num) {
      const auto slot = GetPositionBitMapValue(target->transform);
      if (!slot) return;
      if (HasBit(stage.initial, *slot)) return Refuse(target, true);
    }
    if (isTweenMoving) return;
    // Recorded after the refusals and the lock check, so an ignored press leaves no undo step, and
    // before the lift changes any bits.
    RecordStep(shownBefore);
    if (holdLift) {
      // The match waits for the release (a tap) or follows the finger (a drag).
      BeginLift(target);
      // The slot's position is kept now, because a drag moves the match away from it.
      held_ = HeldMatch{target, target->transform.localPosition, {}, false};
    } else {
      Lift(target, true);
    }
    // Lifting and placing count one each, so moving a match costs two.
    if (gameCont) gameCont->AddMoveCount(1);
  } else if (IsOutline(target)) {
    if (matchCounter == 0 || isTweenMoving) return;
    RecordStep(shownBefore);
    Place(target, true, placeFrom);
    if (gameCont) gameCont->AddMoveCount(1);
  }
}

// Applies the same limits without an undo step, header, move count or alert. It does not test
// isTweenMoving before a lift or place, as a hint calls it while the lock from its undo may still
// be on.
void DragController::OnPointerDown(engine::GameObject* go) {
  const Stage& stage = *stageInfo;
  if (IsMatch(go)) {
    if (stage.operation != kOperationAdd && matchCounter == stage.ope_num) return Refuse(go, false);
    if (stage.operation == kOperationMove && movingMatchCounter == stage.ope_num) {
      const auto slot = GetPositionBitMapValue(go->transform);
      if (slot && HasBit(stage.initial, *slot)) return Refuse(go, false);
    }
    Lift(go);
  } else if (IsOutline(go)) {
    if (matchCounter == 0) return;
    Place(go, false);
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

void DragController::Lift(engine::GameObject* target, bool byPlayer) {
  BeginLift(target);
  FlyToTray(target, target->transform.localPosition, byPlayer, false);
}

void DragController::BeginLift(engine::GameObject* target) {
  isTweenMoving = true;
  // The bit goes at the press, not at the landing, so EmptySlotAt counts the slot as empty while
  // its match is held.
  if (const auto slot = GetPositionBitMapValue(target->transform)) SetBit(*slot, false);
  SoundController::PlaySE(SEtype::Move);
}

// slot is the place the match was lifted from, which after a drag is not where it is now.
// OnCompleteDelete needs it to tell a starting slot from a later one.
void DragController::FlyToTray(engine::GameObject* target, engine::Vec3 slot, bool byPlayer, bool straight) {
  engine::Transform& t = target->transform;
  t.Rotate(-t.localRotation);
  // matchCounter rises at the landing, so here it is the index of the next free place: with two
  // matches in the tray the flight goes to index 2.
  const engine::Vec3 tray = TraySlotPoint(matchCounter);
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
  // The time is shared out by vertical distance, and the sideways way in the same ratio. With y1
  // 4, tray.y 1, yup 1 and tm 1, fall is 4 and path 5, so the rise takes 0.2 and the drop 0.8
  // seconds.
  const float dx = x1 - tray.x;
  const float fall = y1 - tray.y + yup;
  const float path = fall + yup;
  const float rise = yup * tm / path;
  const float drop = fall * tm / path;
  tweens.ScaleTo(target, {baseRate, baseRate, baseRate}, {.time = rise + drop});
  tweens.MoveBy(target, {-dx * yup / path, 0, 0}, {.time = rise});
  tweens.MoveBy(target, {0, yup, 0}, {.time = rise, .ease = Ease::EaseOutExpo});
  tweens.MoveBy(target, {-fall * dx / path, 0, 0}, {.time = drop, .delay = rise});
  // The completion hangs on this one tween, so the landing is handled once.
  tweens.MoveBy(target, {0, -fall, 0},
                {.time = drop,
                 .delay = rise,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompleteDelete"),
                 .onCompleteParams = done});
}

void DragController::Place(engine::GameObject* target, bool byPlayer, const engine::Vec3* from) {
  const Stage& stage = *stageInfo;
  // The count drops at the start of the flight, so below it is the index of the match just taken:
  // 3 becomes 2. The tray must not be empty, which the press methods check first.
  matchCounter -= 1;
  isTweenMoving = true;
  const auto slot = GetPositionBitMapValue(target->transform);

  const char* path = "Matches/matchA";
  const char* tag = TagName::Movable;
  if (stage.operation == kOperationMove) {
    // In a move stage the tray also shows outlines for used moves, so the spare to take is
    // searched for from the end instead of read from matchCounter.
    int j = TraySize() - 1;
    while (j >= 0 && !ShowsSpare(j)) --j;
    ShowSpare(j, false);
    // Filling a starting slot gives the move back and removes its tray place. Any other slot keeps
    // the move used, and an outline takes the spare's place.
    if (slot && HasBit(stage.initial, *slot)) {
      movingMatchCounter -= 1;
      RemoveTraySlot(j);
    } else {
      path = byPlayer ? "Matches/matchE" : "Matches/matchB";
      // A Moved match can be lifted again by the player; the hint's UnMovable one cannot.
      tag = byPlayer ? TagName::Moved : TagName::UnMovable;
      ShowOutline(j, true);
    }
  } else {
    if (stage.operation == kOperationAdd && !byPlayer) {
      path = "Matches/matchB";
      tag = TagName::UnMovable;
    }
    ShowSpare(matchCounter, false);
  }

  engine::GameObject* match = world().Instantiate(path);
  const engine::Vec3 tray = TraySlotPoint(matchCounter);
  engine::Params done;
  // The match flies at angle 0, and OnCompleteAdd gives it the slot's rotation and exact position.
  // An empty value means that the slot is unknown.
  done.Set("go", match)
      .Set("rotation", target->transform.localRotation)
      .Set("toX", target->transform.localPosition.x)
      .Set("toY", target->transform.localPosition.y)
      .Set("value", slot ? FormatSlotValue(slot->row, slot->bit) : std::string())
      .Set("player", byPlayer);
  if (slot) SetBit(*slot, true);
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
  // Mirrors the flight to the tray: with to.y 4, tray.y 1, yup 1 and tm 1, climb is 4 of a path of
  // 5, so the rise takes 0.8 and the drop 0.2 seconds.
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

// Flies a match straight from slot to slot without the tray. With direcion 1 it lands as a Movable
// match and a used move's outline goes; otherwise it lands fixed and one more outline shows.
// Neither counter changes here: ShowHint raises movingMatchCounter itself before the call.
void DragController::OnPointerDown(engine::GameObject* goFrom, engine::GameObject* goTo, int direcion) {
  isTweenMoving = true;
  const auto from = GetPositionBitMapValue(goFrom->transform);
  const auto to = GetPositionBitMapValue(goTo->transform);
  if (from) SetBit(*from, false);
  if (to) SetBit(*to, true);
  // Position is copied out before goFrom is destroyed.
  const float a = goFrom->transform.localPosition.x, b = goFrom->transform.localPosition.y;
  world().Destroy(goFrom);

  if (direcion == 1) {
    for (int k = TraySize() - 1; k >= 0; --k) {
      if (ShowsOutline(k) && !ShowsSpare(k)) {
        ShowOutline(k, false);
        break;
      }
    }
  } else {
    ShowOutline(LastUsedTraySlot() + 1, true);
  }

  const bool undo = direcion == 1;
  engine::GameObject* match = world().Instantiate(undo ? "Matches/matchA" : "Matches/matchB");
  putMatch(match, undo ? TagName::Movable : TagName::UnMovable, true, a, b, match_scale, 0);
  SoundController::PlaySE(SEtype::Move);

  const float c = goTo->transform.localPosition.x, e = goTo->transform.localPosition.y;
  // The top of the arc is yup above the higher slot. From b 1 to e 3 with yup 1, up is 3 and down
  // is 1; the other way round, up is 1 and down is 3.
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
      .Set("value", to ? FormatSlotValue(to->row, to->bit) : std::string());
  tweens.MoveBy(match, {0, -down, 0},
                {.time = timeDown,
                 .delay = timeUp,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef("OnCompleteAdd"),
                 .onCompleteParams = done});
}

// Runs at the end of a flight to the tray, and directly from Drop, where the match skips the tray
// flight. A match that is already gone changes no count.
void DragController::OnCompleteDelete(const engine::Params& param) {
  auto* go = param.Get<engine::GameObject*>("go");
  if (!world().IsAlive(go)) return;
  world().Destroy(go);
  const int k = matchCounter;
  matchCounter += 1;

  const Stage& stage = *stageInfo;
  if (stage.operation == kOperationMove) {
    const auto slot = GetPositionBitMapValue(param.Get<float>("fromX"), param.Get<float>("fromY"));
    auto showAfterLastSpare = [this] {
      int last = TraySize() - 1;
      while (last >= 0 && !ShowsSpare(last)) --last;
      ShowSpare(last + 1, true);
      ShowOutline(last + 1, false);
    };
    if (slot && HasBit(stage.initial, *slot)) {
      movingMatchCounter += 1;
      // A match from a starting slot uses up a move, so its spare goes after the last used tray
      // place.
      const int next = LastUsedTraySlot() + 1;
      ShowSpare(next, true);
      ShowOutline(next, false);
    } else {
      // A moved match comes back: it gives back the used move of the first outline.
      int first = 0;
      while (first < TraySize() && !ShowsOutline(first)) ++first;
      // With three tray places, a first outline at index 0 or 1 turns into a spare on the spot. At
      // index 2, or with no outline at all, the spare goes after the last one shown.
      if (first >= TraySize() - 1) {
        showAfterLastSpare();
      } else {
        ShowOutline(first, false);
        ShowSpare(first, true);
      }
    }
  } else {
    ShowSpare(k, true);
  }
  // Drop passes no "player" entry, so it counts as false there.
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
  // isTweenMoving stays true on this path. Drop relies on that to see that the lift alone solved
  // the stage.
  if (CheckGoal() && IsGameScreenPresent()) {
    if (shadow) {
      shadow->gameObject()->SetActive(true);
      shadow->raycastTarget = true;
    }
    // Set before CompleteGoal, since openClearDialog returns at once if the state is still Over
    // from an earlier celebration.
    celebration_ = Celebration::Waiting;
    gameCont->CompleteGoal();
    return true;
  }
  // While a hint takes back the player's steps, landings leave the board locked until the hint has
  // made its own step.
  if (!hintShowing) {
    isTweenMoving = false;
    if (hintButton) hintButton->interactable = true;
    // The count is used up and the figure still wrong: say why (not after the hint's or the
    // retry's flights, which are no guesses of the player's).
    if (byPlayer && progress[2]) ShowWhatIsWrong();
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
