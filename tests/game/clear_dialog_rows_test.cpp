// The clear dialog's parts never run into each other, whether it is a plain clear or a level's
// end with its news, with every part it can show at once (the other-solutions button among
// them) and each text given all the lines its box keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game_screen_rig.h"
#include "progress/save_controller.h"
#include "sample_stages.h"
#include "stage_resources.h"

namespace game_test {
namespace {

using progress::SaveController;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::fabs(a.cx - b.cx) < (a.w + b.w) / 2 && std::fabs(a.cy - b.cy) < (a.h + b.h) / 2;
}

class ClearDialogRows : public GameScreenTest {};

TEST_F(ClearDialogRows, APlainClearAndALevelsEndLayTheirPartsApartInsideThePanel) {
  for (bool levelEnd : {false, true}) {
    SCOPED_TRACE(levelEnd ? "level end" : "plain clear");
    SaveController::player = progress::Player{};
    if (levelEnd)
      for (int s = 2; s <= 50; ++s) SaveController::player.stars[s - 1] = 1;
    resources.Write(1, 1, board_test::SquaresMove());
    Launch(1, 1);
    controller->RecordClear();
    controller->OpenClearDialog();
    driver.StepSeconds(0.8);
    ASSERT_TRUE(Shown("ClearDialog"));
    ASSERT_EQ(Text("clearText") == "Level complete!", levelEnd);
    // Every part the dialog can show together, the button for other solutions as well.
    driver.world().FindIncludingInactive("ClearSolutionsButton")->SetActive(true);
    std::vector<std::string> names = {"clearText", "clearSolutionText", "ClearSolutionsButton", "ClearNextButton",
                                      "ClearRetryButton", "ClearHomeButton", "ClearShareButton"};
    names.push_back(levelEnd ? "clearNewsText" : "ClearStar");
    std::vector<engine::Rect> rects;
    for (const std::string& name : names) {
      ASSERT_TRUE(Shown(name)) << name;
      rects.push_back(driver.Find(name)->GetComponent<engine::Graphic>()->WorldRect());
    }
    const engine::Rect panel = driver.Find("ClearDialog")->GetComponent<engine::Graphic>()->WorldRect();
    for (size_t i = 0; i < rects.size(); ++i) {
      const engine::Rect& r = rects[i];
      EXPECT_LE(r.cy + r.h / 2, panel.cy + panel.h / 2) << names[i] << " leaves the panel";
      EXPECT_GE(r.cy - r.h / 2, panel.cy - panel.h / 2) << names[i] << " leaves the panel";
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(r, rects[j])) << names[i] << " runs into " << names[j] << ": " << r.cy << "/" << r.h << " and " << rects[j].cy << "/" << rects[j].h;
    }
  }
}

}  // namespace
}  // namespace game_test
