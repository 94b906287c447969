// The flights that show what the rules changed: a lift into the tray, a place from it, a
// straight move from slot to slot, and the retry's and the hint's changes on their slots.
#include "board/drag_controller.h"
#include "board/tag_name.h"
#include "engine/world.h"
#include "presentation/sound_controller.h"

namespace board {
namespace {

using engine::Ease;
using presentation::SEtype;
using presentation::SoundController;

}  // namespace

// Sets the lock before any flight starts, so a caller must follow with FlyToTray or hold the match
// for its release. AfterFlight clears the lock after the landing, unless a hint is showing or the
// stage is solved.
void DragController::BeginLift() {
  isTweenMoving = true;
  SoundController::PlaySE(SEtype::Move);
}

// Takes the slot's point as an argument because a dragged match may be elsewhere by now. The
// object lives until OnCompleteDelete destroys it, and byPlayer travels along so that only a
// player's own move can lead to the message on what is wrong.
void DragController::FlyToTray(engine::GameObject* target, engine::Vec3 slot, int traySlot, bool byPlayer,
                               bool straight) {
  engine::Transform& t = target->transform;
  // Turning by the negated angle brings the match to angle 0 for the flight.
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
  const float climb = yup;
  // The match falls from yup above its present height. With y 3, tray.y -4 and yup 1 it climbs 1
  // to 4, then falls 8 to -4.
  const float fall = t.localPosition.y - tray.y + yup;
  tweens.ScaleTo(target, {baseRate, baseRate, baseRate}, {.time = tm});
  FlyArc(target, tray.x - t.localPosition.x, climb, fall, tm, "OnCompleteDelete", done);
}

// Splits one time and one sideways distance in proportion to climb and fall, which keeps the
// sideways speed the same in both halves. With across 8, climb 1, fall 3 and time 0.4, the rise
// covers 2 in 0.1 s and the drop 6 in 0.3 s. Climb plus fall must not be zero, as both are divided
// by their sum.
void DragController::FlyArc(engine::GameObject* go, float across, float climb, float fall, float time,
                            const char* landing, const engine::Params& done) {
  // Rise and fall share the time as they share the path.
  const float path = climb + fall;
  const float rise = climb * time / path;
  const float drop = fall * time / path;
  FlyArc(go, across * climb / path, climb, rise, across * fall / path, fall, drop, landing, done);
}

// Sideways and vertical motion are separate relative tweens, so the height can ease while both run
// together. The second pair is delayed by rise and starts as the first ends. Only the last tween
// carries the landing, so it is called once per flight.
void DragController::FlyArc(engine::GameObject* go, float acrossUp, float climb, float rise, float acrossDown,
                            float fall, float drop, const char* landing, const engine::Params& done) {
  auto& tweens = world().tweens;
  tweens.MoveBy(go, {acrossUp, 0, 0}, {.time = rise});
  tweens.MoveBy(go, {0, climb, 0}, {.time = rise, .ease = Ease::EaseOutExpo});
  tweens.MoveBy(go, {acrossDown, 0, 0}, {.time = drop, .delay = rise});
  // Fall is passed as a positive distance, hence the minus sign.
  tweens.MoveBy(go, {0, -fall, 0},
                {.time = drop,
                 .delay = rise,
                 .ease = Ease::EaseInExpo,
                 .onComplete = OperationRef(landing),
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

// Expects the rules to have made the move already. The outline gives the end point and angle; the
// new match is registered under its slot value only when OnCompleteAdd runs.
void DragController::ShowPlace(engine::GameObject* target, const BoardMove& move, bool byPlayer,
                               const engine::Vec3* from) {
  isTweenMoving = true;
  // The tray is redrawn at the start here, so the spare is gone as its match takes off; a lift
  // redraws it on landing.
  ShowTray();
  const auto [path, tag] = MatchLook(move.placed);
  engine::GameObject* match = world().Instantiate(path);
  const engine::Vec3 tray = TraySlotPoint(move.traySlot);
  engine::Params done;
  // The match flies at angle 0, and OnCompleteAdd adds this rotation and sets the exact end
  // position.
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
  tweens.ScaleTo(match, {match_scale, match_scale, match_scale}, {.time = tm});
  // The climb ends yup above the slot: from tray.y -4 to a slot at 3 with yup 1 it rises 8, then
  // drops 1.
  FlyArc(match, to.x - tray.x, to.y - tray.y + yup, yup, tm, "OnCompleteAdd", done);
}

void DragController::OnPointerDown(engine::GameObject* goFrom, engine::GameObject* goTo, int direcion) {
  const auto from = GetPositionBitMapValue(goFrom->transform);
  const auto to = GetPositionBitMapValue(goTo->transform);
  // Both slots must be known before the rules are asked, or they would change with no flight to
  // show it.
  if (!from || !to) return;
  ShowShift(goFrom, goTo, state_.Shift(*from, *to, direcion == 1));
}

void DragController::ShowShift(engine::GameObject* goFrom, engine::GameObject* goTo, const BoardMove& move) {
  isTweenMoving = true;
  // Copied first, since goFrom is destroyed next and a new match takes off from its place.
  const float a = goFrom->transform.localPosition.x, b = goFrom->transform.localPosition.y;
  world().Destroy(goFrom);
  ShowTray();

  const auto [path, tag] = MatchLook(move.placed);
  engine::GameObject* match = world().Instantiate(path);
  putMatch(match, tag, true, a, b, match_scale, 0);
  SoundController::PlaySE(SEtype::Move);

  const float c = goTo->transform.localPosition.x, e = goTo->transform.localPosition.y;
  // The peak lies yup above the higher slot. With yup 1, going from 1 to 3 gives up 3 and down 1;
  // going from 3 to 1 gives up 1 and down 3.
  const float up = e > b ? e - b + yup : yup;
  const float down = e > b ? yup : b - e + yup;
  engine::Params done;
  done.Set("go", match)
      .Set("rotation", goTo->transform.localRotation)
      .Set("toX", c)
      .Set("toY", e)
      .Set("value", FormatSlotValue(move.to.row, move.to.bit));
  // No "player" entry is set, so the landing counts as the board's own.
  FlyArc(match, (c - a) / 2, up, timeUp, (c - a) / 2, down, timeDown, "OnCompleteAdd", done);
}

// Shows changes the rules have already made. The flights start in one call without waiting for
// each other, and a move whose object isn't found is skipped.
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
        // Refuse returns at once while the lock is set, so a refusal listed after a started flight
        // shows no hop.
        if (engine::GameObject* match = MatchOn(move.from)) Refuse(match, false);
        break;
    }
  }
}

// Finds a match by the slot value registered for its position. Fixed matches are not searched, and
// null means no match was found there.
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


}  // namespace board
