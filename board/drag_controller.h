#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_snapshot.h"
#include "board/core/board_state.h"
#include "board/core/figure_diagnosis.h"
#include "board/core/position_key.h"
#include "board/core/stage.h"
#include "board/game_screen.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace board {

// The puzzle board on the screen: lays a stage out as matches and outlines, asks the stage's
// rules (BoardState) what a press does and shows the answer as flights to and from the tray,
// shows the marks of the goal test after every flight, and plays the opening, the reset, the
// hints and the clear celebration. A match can also be dragged from its slot onto an empty
// one, and the player's steps can be taken back.
class DragController : public engine::Component, public engine::DragReceiver {
 public:
  // Scene references.
  GameScreen* gameCont = nullptr;
  engine::Button* replayButton = nullptr;
  engine::Button* hintButton = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::GameObject* undoButton = nullptr;  // hops when an undo is refused (may be unset)
  // Tray slot k shows a spare match (matchStock[k]) or an empty place (matchStockShadow[k]).
  std::vector<engine::GameObject*> matchStock;
  std::vector<engine::GameObject*> matchStockShadow;
  engine::Image* shadow0 = nullptr;
  engine::Image* shadow = nullptr;  // blocks touches during animations, darkens the clear
  engine::Image* shadow2 = nullptr;
  engine::Image* shadow3 = nullptr;
  // On and off pictures of the three progress marks.
  std::array<engine::GameObject*, 3> star_on{}, star_off{}, check_on{}, check_off{}, check2_on{}, check2_off{};
  float startBlockAnimeSpeed = 2.0f;  // seconds; half of it blocks touches at the opening

  // Tuning values, seconds and scales.
  float timeUp = 0.15f;
  float timeDown = 0.9f;
  float time4lastjump = 0.2f;
  float time4lastinterval = 0.5f;
  float tm = 0.2f;
  float match_scale = 0.7f;
  static inline float baseRate = 0.5f;      // scale of a match in the tray
  static inline int openingAnimDlay = 6;    // opening delay in tenths of a second
  static inline float yup = 1.7f;           // hop height in board units
  float problemGlowSeconds = 1.5f;          // how long the matches of a wrong figure blink

  // What the screen shows of the stage in play.
  std::map<std::string, std::string> PositionBitMap;  // position key -> "row:bit"
  bool hintShowing = false;
  bool isTweenMoving = false;
  std::string title;
  std::string alert;
  // Texts of the board's own messages by key; unset, the game's text table.
  std::function<std::string(const std::string&)> textLookup;

  // Make the board's named operations reachable (the flight callbacks).
  void Awake() override;
  // The player's press on a board object arrives here (it bubbles up from the match).
  bool OnPointerDown(engine::PointerEvent& event) override;
  // A match held by the press flies to the tray, or is dropped where the drag ended.
  bool OnPointerUp(engine::PointerEvent& event) override;
  // Take the drag of a press that lifted a match; the match then follows the pointer.
  bool OnBeginDrag(engine::PointerEvent& event) override;
  bool OnDrag(engine::PointerEvent& event) override;

  // Rebuild the board for the record: clear it, lay the figure out, set the marks and start
  // the opening.
  void LoadStage(std::shared_ptr<const Stage> stage);
  // The rules of the stage in play: the matches on the slots, the tray, the counters and marks.
  const BoardState& State() const { return state_; }

  // Lay out one form; each resets PositionBitMap and sets match_scale.
  void putSquareForm(const Stage& stage);
  void putTriangleForm(const Stage& stage);
  void putDigitForm(const Stage& stage);
  void putSimpleDigitForm(const Stage& stage);

  // Place go at once at board point (x, y) with its tag, active state, scale and rotation.
  void putMatch(engine::GameObject* go, const std::string& tag, bool activate, float x, float y, float scale,
                int rotate);
  // Place a match with the opening flight from below; value is its "row:bit" or empty.
  void putMatchAnim(engine::GameObject* go, const std::string& tag, bool activate, float x, float y, float scale,
                    int rotate, const std::string& value);
  // End of the opening flight: the match settles exactly on its slot and registers it.
  void OnCompletePut(const engine::Params& param);

  // The player's press on the object hit: lift, place, refuse or ignore.
  void OnPlayerPress(engine::GameObject* target);

  // Take back the player's last completed lift or place (hint steps and retries are not
  // steps of the player's); refused with the NoMove sound and a hop of the undo button while
  // a match flies or when there is nothing to take back. Return true when a step was undone.
  bool Undo();
  // Return true when Undo would take a step back now.
  bool CanUndo() const;
  // The player's steps that Undo can take back.
  int UndoSteps() const { return state_.UndoSteps(); }
  // The text the board last put into the header.
  const std::string& HeaderText() const { return headerText_; }

  // Show what keeps the figure from its goal: blink the matches concerned and say it in the
  // header. Run after a player's flight that used exactly the stage's count.
  void ShowWhatIsWrong();

  // Jump from the goal banner or the celebration to its end at once: the hops stop with every
  // match back on its slot, the board darkens and what follows the celebration runs (once per
  // clear, as without the skip). Return false when no clear is under way or it has ended.
  bool SkipCelebration();
  // Return true from the solving flight's end until the celebration has handed over.
  bool CelebrationUnderWay() const { return celebration_ == Celebration::Waiting || celebration_ == Celebration::Dancing; }

  // The same press made by the reset and the hint: no header text, no move count, no lock check.
  void OnPointerDown(engine::GameObject* go);
  // Fly the match goFrom straight onto the slot goTo; direcion 1 undoes a move, 2 plays a hint's.
  void OnPointerDown(engine::GameObject* goFrom, engine::GameObject* goTo, int direcion);

  // The refusal hop along the match's angle, up and back in 2 x time.
  void hopMatch(engine::GameObject* go, float time);
  // The hop with time4lastjump (the celebration's hop).
  void hopMatch(engine::GameObject* go);

  // Flight ends: the lifted match reached the tray; the placed match reached its slot; the hop ended.
  void OnCompleteDelete(const engine::Params& param);
  void OnCompleteAdd(const engine::Params& param);
  void OnCompleteNojump(const engine::Params& param);

  // Put the title back into the header after 3 s (each refusal starts one).
  engine::Routine resetAlert();

  // Show the three marks of the goal test; return true when the stage is solved.
  bool CheckGoal();
  // Show mark index (0 to 2) with its on or off pictures.
  void SwitchProgress(int index, bool onoff);
  // Set the alpha of the shadow image, keeping its colour.
  void SetAlpha(float alpha);

  // The opening: start the screen's banner, enable the buttons, block touches for a while.
  engine::Routine StageLoadAnimtion();
  // Undo the player's own additions, deletions and moves (a hint's steps stay); a match in the
  // air lands first.
  void ResetStage(const Stage& stage);

  // Play one step of the stored answer after undoing the player's moves since the last hint.
  engine::Routine ShowHint(std::shared_ptr<const Stage> stage);

  // What runs when this clear's celebration is over (or skipped), once; the screen says it when
  // the board reports the goal.
  void WhenCelebrated(std::function<void()> whenDone) { celebrationDone_ = std::move(whenDone); }
  // The celebration, started by the screen at the end of its goal banner: the shapes hop, the
  // board darkens, then what WhenCelebrated named runs.
  void StartCelebration();
  engine::Routine openClearDialog();
  engine::Routine JumpSquaresAndOpenClearDialog();
  engine::Routine JumpTrianglesAndOpenClearDialog();
  engine::Routine JumpDigitsAndOpenClearDialog();
  engine::Routine JumpSimpleDigitsAndOpenClearDialog();
  // The object at board point pos that catches presses, or nullptr.
  engine::GameObject* CreateRaycast(const BoardPoint& pos) const;

  // Position key of a board point, or of an object's place on the board.
  static std::string GetPositionBitMapKey(float x, float y);
  static std::string GetPositionBitMapKey(const engine::Transform& transform);
  // The slot registered at a key, a board point or an object's place, or nothing.
  std::optional<SlotValue> GetPositionBitMapValue(const std::string& key) const;
  std::optional<SlotValue> GetPositionBitMapValue(float x, float y) const;
  std::optional<SlotValue> GetPositionBitMapValue(const engine::Transform& transform) const;

  // Return true when bit `bit` of row `row` is set in bits (false outside the rows).
  static bool HasBit(const std::vector<std::uint64_t>& bits, const SlotValue& slot);

 private:
  // Lay out every entry of a stage's layout (all forms share this).
  void PlaceLayout(const Stage& stage);
  // Register a slot at a key; a key that is there already is malformed content.
  void AddPositionKey(const std::string& key, const std::string& value);
  bool IsGameScreenPresent() const { return gameCont != nullptr; }
  void SetButtonsInteractable(bool on);
  void ShowHeader(const std::string& text);

  // The board point of tray slot k.
  engine::Vec3 TraySlotPoint(int k) const;
  void ShowSpare(int k, bool on);
  void ShowOutline(int k, bool on);
  int TraySize() const { return static_cast<int>(matchStock.size()); }
  // Show the tray as the rules have it.
  void ShowTray();

  // The part of a lift before the flight: lock, play Move.
  void BeginLift();
  // Fly a lifted match from where it is into tray place traySlot; slot is where it was
  // lifted from; straight for a match let go away from its slot.
  void FlyToTray(engine::GameObject* target, engine::Vec3 slot, int traySlot, bool byPlayer, bool straight);
  // Show a place the rules made: a match of its kind flies from the tray onto outline T, or
  // settles from where a drag let it go.
  void ShowPlace(engine::GameObject* target, const BoardMove& move, bool byPlayer, const engine::Vec3* from = nullptr);
  // Show a straight move the rules made from goFrom's slot onto goTo's.
  void ShowShift(engine::GameObject* goFrom, engine::GameObject* goTo, const BoardMove& move);
  // The flight of every match: across by acrossUp while it climbs (easing out) for rise
  // seconds, then across by acrossDown while it falls (easing in), ending in the operation
  // named landing; or the same in `time` seconds shared as the climb and the fall share the
  // path.
  void FlyArc(engine::GameObject* go, float acrossUp, float climb, float rise, float acrossDown, float fall,
              float drop, const char* landing, const engine::Params& done);
  void FlyArc(engine::GameObject* go, float across, float climb, float fall, float time, const char* landing,
              const engine::Params& done);
  // Show the changes of the retry or the hint, each on the objects of its slots.
  void ShowMoves(const std::vector<BoardMove>& moves);
  void Refuse(engine::GameObject* target, bool byPlayer);
  // The match (movable or moved) or the outline resting on a slot, or nullptr.
  engine::GameObject* MatchOn(const SlotValue& slot) const;
  engine::GameObject* OutlineOn(const SlotValue& slot) const;
  // The end of every completed flight: goal test, then hand over or unlock; return true when
  // the stage was handed over to the clear flow. A player's flight may show what is wrong.
  bool AfterFlight(bool byPlayer = false);

  // The press that decides between tap and drag: `press` is what OnPlayerPress does with it.
  void OnPlayerPress(engine::GameObject* target, bool holdLift, const engine::Vec3* placeFrom);
  // A held match released after a drag at a world point.
  void Drop(engine::Vec3 worldPoint);
  // The empty slot outline of the board at a world point, or nullptr.
  engine::GameObject* EmptySlotAt(engine::Vec3 worldPoint) const;

  BoardSnapshot TakeSnapshot() const;
  void RestoreSnapshot(const BoardSnapshot& snapshot);
  // Remember the board's picture before a player's step (the rules keep theirs), with the
  // header it showed before the press.
  void RecordStep(const std::string& header);
  void ForgetSteps() {
    history_.clear();
    state_.ForgetSteps();
  }
  void RefuseUndo();
  // The board's children that a fault concerns, and their blinking.
  std::vector<engine::GameObject*> ProblemObjects(const FigureDiagnosis& diagnosis) const;
  engine::Routine Blink();
  void StopBlinking();

  engine::Routine ResetWhenLanded();
  // Put the hint's marker where `match` lies, and let the outlines follow the rules (the ones a
  // hint took away go, an add stage's hinted one turns dark).
  void PutMarker(const engine::GameObject* match);
  void FollowOutlines();

  // Reverse map of the celebration: "row:bit" -> first position key carrying it.
  std::map<std::string, std::string> BuildReverseMap() const;
  void HopSlot(const std::map<std::string, std::string>& reverse, int row, int bit);
  engine::Routine JumpShapes(bool squares);
  void Ending();

  std::vector<engine::GameObject*> FindTagged(const char* tag) const;

  // A match lifted by a press that is still down: it waits for release or follows a drag.
  struct HeldMatch {
    engine::GameObject* go = nullptr;
    engine::Vec3 slot;  // where it was lifted from, in board units
    int traySlot = 0;   // the tray place it goes to
    engine::Vec3 grab;  // the match's centre minus the press point
    bool dragging = false;
  };
  std::optional<HeldMatch> held_;
  // The empty slot under a dragged match, lit so the player sees where it would land.
  void LightDropSlot(engine::GameObject* slot);
  engine::GameObject* litSlot_ = nullptr;
  engine::Color litSlotColour_;
  BoardState state_;
  std::vector<BoardSnapshot> history_;  // one picture per step the rules can take back
  long pendingReset_ = 0;
  std::string headerText_;
  // Where the clear stands: goal banner, dance, handed over to the clear dialog.
  enum class Celebration { None, Waiting, Dancing, Over };
  Celebration celebration_ = Celebration::None;
  std::vector<long> celebrationRoutines_;
  std::function<void()> celebrationDone_;
  std::vector<std::pair<engine::GameObject*, engine::Vec3>> hops_;  // hopping matches, their slots
  // Matches of a wrong figure blinking now, with their own colour.
  std::vector<std::pair<engine::GameObject*, engine::Color>> blinking_;
  long blinkRoutine_ = 0;
};

}  // namespace board
