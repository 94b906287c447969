/*
 * Builds the chart under a canvas in a headless world and checks the matches drawn for each symbol
 * against a fixed table and against the count the symbol prints.
 */
#include <gtest/gtest.h>

#include "board/digit_chart.h"
#include "engine/headless_driver.h"
#include "engine/ui.h"

namespace board_test {
namespace {

TEST(DigitChart, ShowsEverySymbolWithItsMatchesAndItsCountInsideTheGivenWidth) {
  engine::HeadlessDriver driver;
  engine::World& w = driver.world();
  engine::GameObject* dialog = w.CreateObject("RuleDialog");
  dialog->AddComponent<engine::Canvas>(5);
  engine::GameObject* chart = board::BuildDigitChart(w, &dialog->transform, {.width = 4.2f});
  // Stops the test on a wrong size, because the loop below indexes children 0 to 13 directly.
  ASSERT_EQ(chart->transform.children().size(), 14u);
  const int expected[] = {6, 2, 5, 5, 4, 5, 6, 4, 7, 6, 1, 2, 1, 2};
  for (int i = 0; i < 14; ++i) {
    const engine::Transform& symbol = *chart->transform.children()[i];
    int matches = 0;
    std::string count;
    for (const engine::Transform* part : symbol.children()) {
      if (part->gameObject()->name == "Match") ++matches;
      if (const auto* text = part->gameObject()->GetComponent<engine::Text>()) count = text->text;
    }
    EXPECT_EQ(matches, expected[i]) << "symbol " << i;
    EXPECT_EQ(count, std::to_string(expected[i])) << "symbol " << i;
    // Half of the 4.2 width is 2.1. The bound is on the symbol's position, not on the outer edges
    // of its matches.
    EXPECT_LE(std::abs(symbol.position().x), 2.1f);
  }
}

}  // namespace
}  // namespace board_test
