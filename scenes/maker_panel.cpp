/*
 * Lays out the puzzle maker's widgets, hidden at first, and then wires them to a controller.
 * BuildMakerPanel creates the objects and returns plain pointers to them in a MakerPanel;
 * ConnectMakerPanel copies those pointers into the controller and makes the buttons call its Push
 * methods. Building must come first, because connecting dereferences the pointers. Parts for
 * different forms share the same places, so the controller receives them in groups that can be
 * shown or hidden together. The click handlers keep a reference to the controller, which must
 * therefore outlive the clicks.
 */
#include "scenes/maker_panel.h"

#include <string>

#include "board/core/stage.h"
#include "menus/menu_texts.h"

namespace index_scene {
namespace {

using Measure = menus::MakerController::Measure;

// Row centres from the top down. Choice buttons are 0.7 high, so the form row spans 3.0 to 3.7 and
// just touches the header, whose lower edge is 4.35 - 0.65 = 3.7. From the field to the status the
// step is 0.8, which leaves 0.1 between rows of buttons.
constexpr float kFormY = 3.35f;
constexpr float kEquationNoteY = 2.85f;
constexpr float kFieldY = 2.35f;     // the equation, or the size of the board
constexpr float kOperationY = 1.55f;
constexpr float kCountY = 0.75f;     // and the goal of squares and triangles
constexpr float kStatusY = 0.05f;
constexpr Vec3 kBoardAt{0.4f, -1.3f, 0};
constexpr float kBoardScale = 0.46f;  // the game screen's board, made to fit under the choices
constexpr float kFigureX = -1.95f;    // what taps lay, beside the board
constexpr float kBoardAnswerY = -2.7f;
// The field's lower edge is at -3.35, and undo and save begin at -3.475, so there is little room
// to move it down.
constexpr float kEquationAnswerFieldY = -3.0f;

// Press feedback is added here, so callers must not add it again.
MenuButton Choice(World& world, const std::string& name, Transform* p, Vec3 at, float w, const std::string& caption,
                  float size = 0.26f) {
  MenuButton b = AddButton(world, name, p, at, w, 0.7f, "rounded", kDim, caption, size, kInk);
  AddFeedback(b);
  return b;
}

// The buttons and the value hang from one object, so switching s.go shows or hides the whole
// stepper. It reaches 0.9 + 0.275 = 1.175 to each side of its centre.
Stepper AddStepper(World& world, const std::string& name, Transform* p, Vec3 at) {
  Stepper s;
  s.go = Make(world, name, p, at);
  Transform* t = &s.go->transform;
  s.less = Choice(world, name + "Less", t, {-0.9f, 0, 0}, 0.55f, "-", 0.34f);
  s.value = AddText(world, name + "Value", t, {0, 0, 0}, 0.24f, kWhite, "", 1.3f);
  s.more = Choice(world, name + "More", t, {0.9f, 0, 0}, 0.55f, "+", 0.34f);
  return s;
}

}  // namespace

MakerPanel BuildMakerPanel(World& world, Transform* parent) {
  using menus::Localized;
  MakerPanel m;
  GameObject* canvas = Make(world, "MakerCanvas", parent, {0, 0, 0});
  canvas->AddComponent<engine::Canvas>(7);
  m.panel = Make(world, "MakerPanel", &canvas->transform, {0, 0, 0});
  Transform* p = &m.panel->transform;
  // The background and both bars catch touches, so a tap between the buttons does not fall through
  // to the home view.
  AddImage(world, "MakerBackground", p, {0, 0, 0}, "rect", 12, 12, kTable, true);
  AddImage(world, "MakerHeader", p, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  AddImage(world, "MakerFooter", p, {0, -4.65f, 0}, "rect", 12, 0.7f, kBar, true);
  m.back = AddBackButton(world, "MakerBackButton", p, {-2.2f, 4.35f, 0});
  AddFeedback(m.back);
  AddText(world, "MakerHeading", p, {0.3f, 4.35f, 0}, 0.36f, kWhite, Localized("maker_title"), 3.6f, true);

  // Captions in the order of MakerController::kForms: ConnectMakerPanel pairs button i with
  // kForms[i], so a change of order there must be made here too. The array has four keys, so the
  // form count must not exceed four.
  const char* formKeys[4] = {"maker_form_equation", "maker_form_square", "maker_form_triangle", "maker_form_number"};
  for (std::size_t i = 0; i < m.forms.size(); ++i)
    m.forms[i] = Choice(world, "MakerForm" + std::to_string(i), p, {-1.98f + 1.32f * static_cast<float>(i), kFormY, 0},
                        1.25f, Localized(formKeys[i]), 0.22f);

  // Only the object is kept, not the text, because the note never changes and is merely shown or
  // hidden.
  m.equationNote = AddText(world, "MakerEquationNote", p, {0, kEquationNoteY, 0}, 0.22f, kDim,
                           Localized("maker_equation_note"), 5.2f)->gameObject();
  m.field = AddButton(world, "MakerField", p, {0, kFieldY, 0}, 4.6f, 0.7f, "rounded", kWhite, "_", 0.34f, kInk);
  // Stored at the Measure value because ConnectMakerPanel turns the index back into a Measure.
  // Width spans -2.525 to -0.175 and height mirrors it. Digits and the equation field lie across
  // the same row, so these must not be shown at once.
  m.measures[static_cast<int>(Measure::kWidth)] = AddStepper(world, "MakerWidth", p, {-1.35f, kFieldY, 0});
  m.measures[static_cast<int>(Measure::kHeight)] = AddStepper(world, "MakerHeight", p, {1.35f, kFieldY, 0});
  m.measures[static_cast<int>(Measure::kDigits)] = AddStepper(world, "MakerDigits", p, {0, kFieldY, 0});
  m.measures[static_cast<int>(Measure::kShapes)] = AddStepper(world, "MakerShapes", p, {1.45f, kCountY, 0});

  const char* operationKeys[3] = {"maker_move", "maker_add", "maker_remove"};
  // One loop makes both rows since each has three buttons. The third count ends at -0.35 + 0.375 =
  // 0.025, clear of the shapes stepper, which starts at 0.275.
  for (int i = 0; i < 3; ++i) {
    m.operations[i] = Choice(world, std::string("MakerOperation") + std::to_string(i), p,
                             {-1.75f + 1.75f * static_cast<float>(i), kOperationY, 0}, 1.6f, Localized(operationKeys[i]));
    m.counts[i] = Choice(world, "MakerCount" + std::to_string(i + 1), p,
                         {-2.05f + 0.85f * static_cast<float>(i), kCountY, 0}, 0.75f, std::to_string(i + 1), 0.3f);
  }
  m.status = AddText(world, "MakerStatus", p, {0, kStatusY, 0}, 0.22f, kWhite, "", 5.2f);
  for (std::size_t i = 0; i < m.answers.size(); ++i) {
    // Two columns, filled row by row: answer 3 goes to the right column in the second row, at y =
    // 0.05 - 0.8 - 0.75 = -1.5.
    const float x = i % 2 == 0 ? -1.35f : 1.35f;
    const float y = kStatusY - 0.8f - 0.75f * static_cast<float>(i / 2);
    m.answers[i] = Choice(world, "MakerAnswer" + std::to_string(i), p, {x, y, 0}, 2.5f, " ", 0.3f);
    m.answers[i].go->SetActive(false);  // the answer's equation comes with the check
    // The board forms need the middle of the panel for the board, so their answers form a single
    // row beneath it.
    m.boardAnswers[i] = Choice(world, "MakerPick" + std::to_string(i), p,
                               {-2.1f + 0.84f * static_cast<float>(i), kBoardAnswerY, 0}, 0.78f, " ", 0.26f);
    m.boardAnswers[i].go->SetActive(false);
  }
  m.answerField = AddButton(world, "MakerAnswerField", p, {0, kEquationAnswerFieldY, 0}, 5.1f, 0.7f, "rounded", kDim,
                            " ", 0.26f, kInk);

  GameObject* area = Make(world, "MakerBoard", p, kBoardAt);
  // The scale applies to what is placed under the area. The two figure buttons are children of the
  // panel instead and keep their full size.
  area->transform.localScale = {kBoardScale, kBoardScale, 1};
  m.board = area->AddComponentWith<menus::MakerBoard>([&](menus::MakerBoard& b) { b.area = &area->transform; });
  m.figures[0] = Choice(world, "MakerLayStart", p, {kFigureX, kBoardAt.y + 0.45f, 0}, 1.5f,
                        Localized("maker_edit_start"), 0.22f);
  m.figures[1] = Choice(world, "MakerLayAnswer", p, {kFigureX, kBoardAt.y - 0.45f, 0}, 1.5f,
                        Localized("maker_edit_answer"), 0.22f);

  m.undo = AddButton(world, "MakerUndo", p, {-1.75f, -3.85f, 0}, 1.6f, 0.75f, "rounded", kCream,
                     Localized("maker_undo"), 0.26f, kInk);
  AddFeedback(m.undo);
  m.save = AddButton(world, "MakerSave", p, {0.9f, -3.85f, 0}, 3.2f, 0.75f, "rounded", kOrange,
                     Localized("maker_save"), 0.28f, kWhite);
  AddFeedback(m.save);
  m.notice = AddText(world, "MakerNotice", p, {0, -4.65f, 0}, 0.2f, kWhite, "", 5.3f);
  // Hiding the panel object also hides everything built under it, while the canvas itself stays
  // active.
  m.panel->SetActive(false);
  return m;
}

// Call this once per panel: handlers are appended to onClick, so a second call would make one
// click run its Push method twice.
void ConnectMakerPanel(const MakerPanel& p, menus::MakerController& c) {
  using menus::MakerController;
  c.panel = p.panel;
  c.board = p.board;
  p.board->onTap = [&c](int row, int bit) { c.PushSlot(row, bit); };
  // The groups by form. Measures 0 to 2 (width, height, shapes) go with the shapes and measure 3
  // (digits) with the number, so the indices here depend on the order of Measure.
  c.equationParts = {p.equationNote, p.field.go, p.answerField.go};
  c.boardParts = {p.board->gameObject(), p.figures[0].go, p.figures[1].go};
  c.shapeParts = {p.measures[0].go, p.measures[1].go, p.measures[2].go};
  c.numberParts = {p.measures[3].go};
  c.field = p.field.caption;
  c.fieldFace = p.field.face;
  c.answerField = p.answerField.caption;
  c.answerFieldFace = p.answerField.face;
  p.field.button->onClick.push_back([&c] { c.PushStartField(); });
  p.answerField.button->onClick.push_back([&c] { c.PushAnswerField(); });
  c.status = p.status;
  c.notice = p.notice;
  for (std::size_t i = 0; i < p.forms.size(); ++i) {
    c.formFaces[i] = p.forms[i].face;
    // The form is captured by value, since the loop variable is gone by the time of a click.
    p.forms[i].button->onClick.push_back([&c, form = MakerController::kForms[i]] { c.PushForm(form); });
  }
  for (std::size_t i = 0; i < p.measures.size(); ++i) {
    // Only the direction is passed on; no range is checked here.
    const auto measure = static_cast<MakerController::Measure>(i);
    c.measureTexts[i] = p.measures[i].value;
    p.measures[i].less.button->onClick.push_back([&c, measure] { c.PushMeasure(measure, -1); });
    p.measures[i].more.button->onClick.push_back([&c, measure] { c.PushMeasure(measure, +1); });
  }
  // Must stay in the order of operationKeys in BuildMakerPanel, or a button would start another
  // operation than its caption says.
  constexpr int kOperations[3] = {board::kOperationMove, board::kOperationAdd, board::kOperationDelete};
  for (int i = 0; i < 3; ++i) {
    c.operationFaces[i] = p.operations[i].face;
    c.countFaces[i] = p.counts[i].face;
    p.operations[i].button->onClick.push_back([&c, op = kOperations[i]] { c.PushOperation(op); });
    p.counts[i].button->onClick.push_back([&c, n = i + 1] { c.PushCount(n); });
  }
  for (std::size_t i = 0; i < p.figures.size(); ++i) c.figureFaces[i] = p.figures[i].face;
  p.figures[0].button->onClick.push_back([&c] { c.PushLayStart(); });
  p.figures[1].button->onClick.push_back([&c] { c.PushLayAnswer(); });
  // Both sets of answer buttons send the same index to PushAnswer, so answer i means the same
  // whichever set is shown.
  for (std::size_t i = 0; i < p.answers.size(); ++i) {
    c.answerButtons[i] = p.answers[i].button;
    c.answerCaptions[i] = p.answers[i].caption;
    c.answerFaces[i] = p.answers[i].face;
    c.boardAnswerButtons[i] = p.boardAnswers[i].button;
    c.boardAnswerCaptions[i] = p.boardAnswers[i].caption;
    c.boardAnswerFaces[i] = p.boardAnswers[i].face;
    p.answers[i].button->onClick.push_back([&c, i] { c.PushAnswer(i); });
    p.boardAnswers[i].button->onClick.push_back([&c, i] { c.PushAnswer(i); });
  }
  c.saveButton = p.save.button;
  c.undoButton = p.undo.button;
  p.save.button->onClick.push_back([&c] { c.PushSave(); });
  p.undo.button->onClick.push_back([&c] { c.PushUndo(); });
  p.back.button->onClick.push_back([&c] { c.PushClose(); });
}

}  // namespace index_scene
