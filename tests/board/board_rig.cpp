/*
 * Sets up a working board with a fake game screen around it and lets tests play it through
 * simulated taps. The constructor builds the buttons, the tray, the marks, the screen and the
 * board; Load then gives the board a stage, TapSlot plays, and Settle runs time until the board
 * accepts input again. The remaining methods read the result back from the scene as objects, tags,
 * text or counts. Load has to come before taps and look-ups, which depend on the board's slots.
 */
#include "board_rig.h"

#include <stdexcept>

#include "board/core/position_key.h"
#include "board/match_templates.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "presentation/sound_controller.h"
#include "presentation/sound_object.h"

namespace board_test {

// The operation gets a name so that CompleteGoal can invoke it with a delay. It reads the board
// pointer when it runs, because the board is assigned only after this object has been created.
void FakeGameScreen::Awake() {
  DefineOperation("Celebrate", [this](const engine::Params&) { board->StartCelebration(); });
}

// The callback is registered before the celebration is scheduled, so it is already waiting when
// the celebration ends.
void FakeGameScreen::CompleteGoal() {
  ++goals;
  goalTime = world().clock.time();
  board->WhenCelebrated([this] { OpenClearDialog(); });
  Invoke("Celebrate", goalBannerSeconds);
}

// No dialog is made; the count and the time let a test check that it would open once and when.
void FakeGameScreen::OpenClearDialog() {
  ++clearDialogs;
  clearDialogTime = world().clock.time();
}

board::Stage MakeStage(int form, int operation, int opeNum, std::vector<std::uint64_t> initial,
                       std::vector<std::uint64_t> answer, int resultNum, int width, int height, int placeNum) {
  board::Stage stage;
  stage.level = 1;
  stage.stage = 1;
  stage.form = form;
  stage.operation = operation;
  stage.ope_num = opeNum;
  stage.place_num = placeNum;
  stage.result_num = resultNum;
  stage.width = width;
  stage.height = height;
  stage.initial = std::move(initial);
  stage.answer = std::move(answer);
  return stage;
}

// Bits({0, 3}) gives 1 + 8 = 9, and a repeated bit changes nothing. Bits must be 0 to 63; the
// 64-bit one is needed for shifts past 31.
std::uint64_t Bits(std::initializer_list<int> bits) {
  std::uint64_t word = 0;
  for (int b : bits) word |= 1ull << b;
  return word;
}

BoardRig::BoardRig() {
  // Static because the sound controller is given its address and may use it after this rig is
  // gone. All rigs in the process share it.
  static presentation::InMemorySoundSetting soundSetting;
  presentation::SoundController::UseSetting(&soundSetting);
  board::RegisterMatchTemplates();
  engine::World& w = world();
  presentation::CreateSoundObject(w);

  engine::GameObject* ui = w.CreateObject("Canvas");
  ui->AddComponent<engine::Canvas>(0);
  auto makeButton = [&](const std::string& name, float x) {
    engine::GameObject* go = w.CreateObject(name, &ui->transform);
    go->transform.localPosition = {x, -4.4f, 0};
    go->AddComponent<engine::Image>("rounded", 1.5f, 0.6f);
    return go->AddComponent<engine::Button>();
  };
  replayButton = makeButton("Retry", -1.2f);
  hintButton = makeButton("Hint", 1.2f);
  // The shade covers the whole view, so it starts transparent and without catching touches;
  // otherwise it would take the taps meant for the board.
  engine::GameObject* shade = w.CreateObject("shadow", &ui->transform);
  shadow = shade->AddComponent<engine::Image>("rect", 12.0f, 12.0f);
  shadow->color = {0, 0, 0, 0};
  shadow->raycastTarget = false;

  for (int k = 0; k < board::kTraySlotCount; ++k) {
    // Six places are centred on zero: k = 0 gives -1.75 and k = 5 gives 1.75. The place and its
    // spare match lie at the same point.
    const float x = 0.7f * (static_cast<float>(k) - 2.5f);
    engine::GameObject* place = w.CreateObject("TrayPlace" + std::to_string(k));
    place->transform.localPosition = {x, -3.2f, 0};
    place->AddComponent<engine::SpriteRenderer>("match_outline", 0.09f, 0.9f);
    places.push_back(place);
    engine::GameObject* spare = w.CreateObject("TraySpare" + std::to_string(k));
    spare->transform.localPosition = {x, -3.2f, 0};
    spare->AddComponent<engine::SpriteRenderer>("match", 0.09f, 0.9f);
    spares.push_back(spare);
  }

  // Three marks for each of six kinds; the kind's number is matched to a field of the board below.
  std::array<engine::GameObject*, 3> marks[6];
  for (int kind = 0; kind < 6; ++kind)
    for (int i = 0; i < 3; ++i) marks[kind][i] = w.CreateObject("Mark" + std::to_string(kind) + std::to_string(i));

  // The screen comes first because the board takes a pointer to it. The link back can be set only
  // once the board exists.
  screen = w.CreateObject("Screen")->AddComponent<FakeGameScreen>();
  engine::GameObject* boardObject = w.CreateObject("Board");
  boardObject->transform.localPosition = {0, 0.3f, 0};
  board = boardObject->AddComponentWith<board::DragController>([&](board::DragController& d) {
    d.gameCont = screen;
    d.replayButton = replayButton;
    d.hintButton = hintButton;
    d.matchStock = spares;
    d.matchStockShadow = places;
    d.shadow = shadow;
    d.star_on = marks[0];
    d.star_off = marks[1];
    d.check_on = marks[2];
    d.check_off = marks[3];
    d.check2_on = marks[4];
    d.check2_off = marks[5];
  });
  screen->board = board;
}

// The stage is copied, so the caller's may go away. With settle false the method returns at once,
// for tests that watch the opening.
void BoardRig::Load(const board::Stage& stage, bool settle) {
  board->title = "title";
  board->alert = "alert";
  board->LoadStage(std::make_shared<const board::Stage>(stage));
  if (!settle) return;
  // Lets what the loading started play out, then keeps the shade from taking the next taps.
  driver.StepSeconds(2.3);
  shadow->raycastTarget = false;
}

void BoardRig::Settle(double limit) {
  const double end = now() + limit;
  // Reaching a goal also ends the wait, since the board can remain locked after one. Only goals
  // reached during this call count.
  const int goals = screen->goals;
  auto waiting = [&] { return board->isTweenMoving && screen->goals == goals; };
  while (waiting() && now() < end) driver.Step();
  // Tested again because the last step may have freed the board just as the limit passed.
  if (waiting()) throw std::runtime_error("the board stayed locked");
}

engine::GameObject* BoardRig::ObjectAt(int row, int bit, const std::string& tag) const {
  for (engine::GameObject* go : driver.FindWithTag(tag)) {
    // The slot is empty for an object that lies on none. The parent is compared too, so that
    // objects with the same tag outside the board are passed over.
    const auto slot = board->GetPositionBitMapValue(go->transform);
    if (go->transform.parent() == &board->transform() && slot && slot->row == row && slot->bit == bit) return go;
  }
  return nullptr;
}

engine::GameObject* BoardRig::MatchAt(int row, int bit) const {
  // The tag alone does not settle it: the sprite must also be "match" for the object to count.
  for (const char* tag : {"MovableMatch", "MovedMatch", "UnMovableMatch"}) {
    engine::GameObject* go = ObjectAt(row, bit, tag);
    if (go && go->GetComponent<engine::SpriteRenderer>()->sprite == "match") return go;
  }
  return nullptr;
}

engine::GameObject* BoardRig::OutlineAt(int row, int bit) const {
  for (const char* tag : {"ShadowMatch", "DarkShadowMatch"})
    if (engine::GameObject* go = ObjectAt(row, bit, tag)) return go;
  return nullptr;
}

std::string BoardRig::MatchTagAt(int row, int bit) const {
  engine::GameObject* go = MatchAt(row, bit);
  return go ? go->tag : "none";
}

std::string BoardRig::OutlineTagAt(int row, int bit) const {
  engine::GameObject* go = OutlineAt(row, bit);
  return go ? go->tag : "none";
}

void BoardRig::TapSlot(int row, int bit) {
  // Finds the slot by its text in the board's own map, turns the map's key into a local point and
  // taps that point in the world. With the board raised by 0.3, a local y of 1 is tapped at 1.3.
  const std::string value = board::FormatSlotValue(row, bit);
  for (const auto& [key, slot] : board->PositionBitMap) {
    if (slot != value) continue;
    const auto point = board::CreatePosition(key);
    const engine::Vec3 at = board->transform().WorldMatrix().Apply({point->x, point->y, 0});
    driver.TapWorld(at.x, at.y);
    return;
  }
  // A wrong slot in a test fails loudly here instead of passing as a tap that did nothing.
  throw std::invalid_argument("no slot " + value + " on the board");
}

// One character per tray slot: B for spare and place, S for the spare alone, o for the place
// alone, a dot for neither. A filled slot followed by an emptied one reads "Bo".
std::string BoardRig::Tray() const {
  std::string out;
  for (std::size_t k = 0; k < spares.size(); ++k) {
    const bool spare = spares[k]->activeSelf(), place = places[k]->activeSelf();
    out += spare && place ? 'B' : spare ? 'S' : place ? 'o' : '.';
  }
  return out;
}

// Counts over the device's whole history, so to check one action compare the counts before and
// after it.
int BoardRig::Played(const std::string& clip) {
  auto* device = dynamic_cast<engine::RecordingAudioDevice*>(&driver.world().audio());
  int count = 0;
  for (const auto& event : device->history())
    if (event.what == "play" && event.clip == clip) ++count;
  return count;
}

// Runs the hint routine directly, without a click. The button is disabled first so that it cannot
// start a second hint, and it is not enabled again here.
void BoardRig::StartHint() {
  hintButton->interactable = false;
  board->StartRoutine(board->ShowHint(board->State().stageInfo()));
}

}  // namespace board_test
