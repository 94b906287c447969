/*
 * Pins down the stored form of a player record: the values a new one starts with, the names and
 * order of its JSON members, and how reading treats missing, short or wrong input. Reading lays
 * the JSON over an existing record, so absent members keep a new record's values, while a member
 * of the wrong type refuses the whole record.
 */
#include "progress/player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "progress/save_format_error.h"

namespace {

using progress::Player;

// Starts from a new record, so whatever the JSON leaves out shows up with its default value.
Player Read(const std::string& json) {
  Player player;
  nlohmann::ordered_json::parse(json).get_to(player);
  return player;
}

TEST(PlayerRecordTest, NewRecordIsANewPlayersProgress) {
  const Player player;
  EXPECT_EQ(player.levelOpen, std::vector<bool>(6, true));
  EXPECT_EQ(player.stars, std::vector<std::int32_t>(650, -1));
  EXPECT_FALSE(player.isReview);
  EXPECT_TRUE(player.isSoundOn);
  EXPECT_TRUE(player.isFirst);
  EXPECT_EQ(player.hints, 10);
  EXPECT_EQ(player.waitDelta, 0);
  EXPECT_EQ(player.exitTimeStr, progress::FormatDateTime(player.exitTime));
  // The text carries whole seconds only, so the moment is floored before the two are compared.
  EXPECT_EQ(progress::ParseDateTime(player.exitTimeStr),
            std::chrono::floor<std::chrono::seconds>(player.exitTime));
  EXPECT_EQ(player.startTime, progress::kZeroDate);
  EXPECT_EQ(player.startTimeStr, "");
  EXPECT_EQ(player.clearCount, 0);
  EXPECT_EQ(player.stageVersion, "");
  EXPECT_EQ(player.curVersion, "");
}

TEST(PlayerRecordTest, StoredTextHasTheMembersInOrderWithoutTheMoments) {
  const nlohmann::ordered_json stored = Player{};
  std::vector<std::string> names;
  for (const auto& [name, value] : stored.items()) names.push_back(name);
  // An ordered_json keeps insertion order, so this list fixes the order of writing too. exitTime
  // and startTime are absent; only their text forms are stored.
  EXPECT_EQ(names, (std::vector<std::string>{"levelOpen", "stars", "isReview", "isSoundOn", "isFirst", "hints",
                                             "waitDelta", "exitTimeStr", "startTimeStr", "clearCount",
                                             "stageVersion", "curVersion"}));
}

TEST(PlayerRecordTest, EveryStoredFieldComesBack) {
  Player player;
  // Each value set here differs from the default, so a field that is not written or not read back
  // cannot pass unnoticed.
  player.levelOpen[3] = false;
  player.stars[104] = 1;
  player.isReview = true;
  player.isSoundOn = false;
  player.isFirst = false;
  player.hints = 1000;
  player.waitDelta = -250000;
  player.exitTimeStr = "2026-12-23 09:05:07 +0900";
  player.startTimeStr = "2026-12-23 09:00:00 +0900";
  player.clearCount = 15;
  player.stageVersion = "1.0";
  player.curVersion = "1.1";

  const Player back = Read(nlohmann::ordered_json(player).dump());
  // The stored forms are compared, so exitTime, which each record takes for itself, plays no part.
  EXPECT_EQ(nlohmann::ordered_json(back), nlohmann::ordered_json(player));
}

TEST(PlayerRecordTest, MissingMembersTakeNewRecordValues) {
  const Player player = Read(R"({"hints":3,"isSoundOn":false,"curVersion":"0.9"})");
  EXPECT_EQ(player.hints, 3);
  EXPECT_FALSE(player.isSoundOn);
  EXPECT_EQ(player.curVersion, "0.9");
  EXPECT_EQ(player.stars, std::vector<std::int32_t>(650, -1));
  EXPECT_EQ(player.levelOpen, std::vector<bool>(6, true));
  EXPECT_TRUE(player.isFirst);
  EXPECT_EQ(player.waitDelta, 0);
  EXPECT_EQ(player.clearCount, 0);
  EXPECT_EQ(player.stageVersion, "");
}

// Values given in the JSON keep their positions and the rest is padded with defaults: 3 stars are
// followed by 647 entries of -1, and 1 open flag by 5 of true.
TEST(PlayerRecordTest, ShortListsAreFilledUpSoEveryStageCanBeLookedUp) {
  const Player player = Read(R"({"stars":[1,-1,1],"levelOpen":[false]})");
  ASSERT_EQ(player.stars.size(), 650u);
  EXPECT_EQ(player.stars[0], 1);
  EXPECT_EQ(player.stars[2], 1);
  EXPECT_EQ(player.stars[3], -1);
  EXPECT_EQ(player.stars[649], -1);
  EXPECT_EQ(player.levelOpen, (std::vector<bool>{false, true, true, true, true, true}));
}

class WrongMemberTest : public ::testing::TestWithParam<const char*> {};

// The change from 10 to 77 hints makes a reset visible, not just a partial read.
TEST_P(WrongMemberTest, IsRefusedAndTheRecordIsLeftAsItWas) {
  Player player;
  player.hints = 77;
  EXPECT_THROW(nlohmann::ordered_json::parse(GetParam()).get_to(player), progress::SaveFormatError);
  EXPECT_EQ(player.hints, 77);
  EXPECT_EQ(player.stars, std::vector<std::int32_t>(650, -1));
}

// The records with a valid stars or hints member ahead of the bad one check that nothing is
// applied before everything has been accepted. 3000000000 is above 2147483647, the largest signed
// 32-bit value, and must be refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(Records, WrongMemberTest,
                         ::testing::Values(R"([1,2])", R"({"hints":"ten"})", R"({"hints":1.5})",
                                           R"({"hints":3000000000})", R"({"hints":-3000000000})",
                                           R"({"stars":[1],"hints":true})", R"({"stars":"all"})",
                                           R"({"stars":[1,true]})", R"({"isReview":1})",
                                           R"({"levelOpen":[1,0]})", R"({"stageVersion":3})",
                                           R"({"hints":2,"exitTimeStr":null})"));

}  // namespace
