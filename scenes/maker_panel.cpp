#include "scenes/maker_panel.h"

#include <string>

#include "board/core/stage.h"
#include "menus/menu_texts.h"

namespace index_scene {

MakerPanel BuildMakerPanel(World& world, Transform* parent) {
  using menus::Localized;
  MakerPanel m;
  GameObject* canvas = Make(world, "MakerCanvas", parent, {0, 0, 0});
  canvas->AddComponent<engine::Canvas>(7);
  m.panel = Make(world, "MakerPanel", &canvas->transform, {0, 0, 0});
  Transform* p = &m.panel->transform;
  AddImage(world, "MakerBackground", p, {0, 0, 0}, "rect", 12, 12, kTable, true);
  AddImage(world, "MakerHeader", p, {0, 4.35f, 0}, "rect", 12, 1.3f, kBar, true);
  AddImage(world, "MakerFooter", p, {0, -4.65f, 0}, "rect", 12, 0.7f, kBar, true);
  m.back = AddBackButton(world, "MakerBackButton", p, {-2.2f, 4.35f, 0});
  AddFeedback(m.back);
  AddText(world, "MakerHeading", p, {0.3f, 4.35f, 0}, 0.36f, kWhite, Localized("maker_title"), 3.6f, true);
  AddText(world, "MakerEquationNote", p, {0, 3.3f, 0}, 0.24f, kDim, Localized("maker_equation_note"), 5.2f);
  m.field = AddButton(world, "MakerField", p, {0, 2.65f, 0}, 4.6f, 0.75f, "rounded", kWhite, "_", 0.34f, kInk);
  const char* operationKeys[3] = {"maker_move", "maker_add", "maker_remove"};
  for (int i = 0; i < 3; ++i) {
    m.operations[i] = AddButton(world, std::string("MakerOperation") + std::to_string(i), p,
                                {-1.75f + 1.75f * static_cast<float>(i), 1.7f, 0}, 1.6f, 0.7f, "rounded", kDim,
                                Localized(operationKeys[i]), 0.26f, kInk);
    AddFeedback(m.operations[i]);
    m.counts[i] = AddButton(world, "MakerCount" + std::to_string(i + 1), p,
                            {-1.2f + 1.2f * static_cast<float>(i), 0.85f, 0}, 1.0f, 0.7f, "rounded", kDim,
                            std::to_string(i + 1), 0.3f, kInk);
    AddFeedback(m.counts[i]);
  }
  m.status = AddText(world, "MakerStatus", p, {0, 0.0f, 0}, 0.24f, kWhite, "", 5.2f);
  for (std::size_t i = 0; i < m.answers.size(); ++i) {
    const float x = i % 2 == 0 ? -1.35f : 1.35f;
    const float y = -0.75f - 0.75f * static_cast<float>(i / 2);
    m.answers[i] = AddButton(world, "MakerAnswer" + std::to_string(i), p, {x, y, 0}, 2.5f, 0.7f, "rounded", kDim,
                             " ", 0.3f, kInk);  // the answer's equation comes with the check
    AddFeedback(m.answers[i]);
    m.answers[i].go->SetActive(false);
  }
  m.answerField = AddButton(world, "MakerAnswerField", p, {0, -3.0f, 0}, 5.1f, 0.7f, "rounded", kDim, " ", 0.26f,
                            kInk);
  m.undo = AddButton(world, "MakerUndo", p, {-1.75f, -3.85f, 0}, 1.6f, 0.75f, "rounded", kCream,
                     Localized("maker_undo"), 0.26f, kInk);
  AddFeedback(m.undo);
  m.save = AddButton(world, "MakerSave", p, {0.9f, -3.85f, 0}, 3.2f, 0.75f, "rounded", kOrange,
                     Localized("maker_save"), 0.28f, kWhite);
  AddFeedback(m.save);
  m.notice = AddText(world, "MakerNotice", p, {0, -4.65f, 0}, 0.2f, kWhite, "", 5.3f);
  m.panel->SetActive(false);
  return m;
}

void ConnectMakerPanel(const MakerPanel& p, menus::MakerController& c) {
  c.panel = p.panel;
  c.field = p.field.caption;
  c.fieldFace = p.field.face;
  c.answerField = p.answerField.caption;
  c.answerFieldFace = p.answerField.face;
  p.field.button->onClick.push_back([&c] { c.PushStartField(); });
  p.answerField.button->onClick.push_back([&c] { c.PushAnswerField(); });
  c.status = p.status;
  c.notice = p.notice;
  constexpr int kOperations[3] = {board::kOperationMove, board::kOperationAdd, board::kOperationDelete};
  for (int i = 0; i < 3; ++i) {
    c.operationFaces[i] = p.operations[i].face;
    c.countFaces[i] = p.counts[i].face;
    p.operations[i].button->onClick.push_back([&c, op = kOperations[i]] { c.PushOperation(op); });
    p.counts[i].button->onClick.push_back([&c, n = i + 1] { c.PushCount(n); });
  }
  for (std::size_t i = 0; i < p.answers.size(); ++i) {
    c.answerButtons[i] = p.answers[i].button;
    c.answerCaptions[i] = p.answers[i].caption;
    c.answerFaces[i] = p.answers[i].face;
    p.answers[i].button->onClick.push_back([&c, i] { c.PushAnswer(i); });
  }
  c.saveButton = p.save.button;
  c.undoButton = p.undo.button;
  p.save.button->onClick.push_back([&c] { c.PushSave(); });
  p.undo.button->onClick.push_back([&c] { c.PushUndo(); });
  p.back.button->onClick.push_back([&c] { c.PushClose(); });
}

}  // namespace index_scene
