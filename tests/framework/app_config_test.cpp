/*
 * Covers the app configuration in three groups. Small JSON texts go through Parse to check
 * defaults, the name fallback and the refusal of malformed members. The shipped asset is then read
 * from the source resources and its entries are checked against one another, so a slip in the data
 * fails here and not in the running app. Last, a temporary folder serves as the resource root to
 * show when Instance keeps, drops or retries the asset. The loaded configuration is shared by the
 * whole process, so those fixtures discard it before and after.
 */
#include "framework/config/app_config.h"

#include <gtest/gtest.h>

#include <set>

#include "build_settings.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "tests/support/temp_folder.h"

namespace Quorvel {
namespace {

TEST(AppConfigParse, MembersLeftOutKeepTheirDefaults) {
  // Only one nested member is given, so defaults have to be filled in at several levels: whole
  // missing sections as well as the missing members of a list entry that is present.
  const AppConfig config = AppConfig::Parse(R"({"AdMob": {"Android": {"AdUnitList": [{"Category": "VideoHint"}]}}})");

  EXPECT_TRUE(config.AdManager.AudioMute);
  EXPECT_FALSE(config.AdManager.InterstitialAdOnResume.Enable);
  EXPECT_FLOAT_EQ(config.AdManager.InterstitialAdOnResume.MinIntervalTimeSec, 30);
  EXPECT_FLOAT_EQ(config.AdManager.InterstitialAdOnResume.LoadingTimeSec, 0.7f);
  ASSERT_EQ(config.AdMob.Current().AdUnitList.size(), 1u);
  const AdMobAdUnitConfig& unit = config.AdMob.Current().AdUnitList[0];
  EXPECT_EQ(unit.Category, "VideoHint");
  EXPECT_EQ(unit.AdType, AdType::BannerView);
  EXPECT_EQ(unit.AdSize, BannerAdSize::Size_320x50);
  EXPECT_TRUE(unit.AutoLoad);
  EXPECT_TRUE(config.AdMobAppLovin.SdkKey.empty());
}

TEST(AppConfigParse, AGameServicesEntryWithoutAJapaneseNameShowsItsNameThere) {
  // An entry that leaves NameJa out takes over its Name, so the Japanese display always has
  // something to show, while a name that is given stays as written.
  const AppConfig config = AppConfig::Parse(R"({"GameServices": {
      "Leaderboards": [{"Id": "board", "Name": "Cleared stages", "MaxScore": 300}],
      "Achievements": [{"Id": "first", "Name": "Level 1: first clear", "NameJa": "レベル1: 初クリア"},
                       {"Id": "all", "Name": "All 300 stages", "NameJa": ""}]}})");

  const GameServicesConfig& services = config.GameServices;
  ASSERT_EQ(services.Leaderboards.size(), 1u);
  EXPECT_EQ(services.Leaderboards[0].NameJa, "Cleared stages");
  EXPECT_EQ(services.Leaderboards[0].MaxScore, 300);
  ASSERT_EQ(services.Achievements.size(), 2u);
  EXPECT_EQ(services.Achievements[0].NameJa, "レベル1: 初クリア");
  EXPECT_EQ(services.Achievements[0].Name, "Level 1: first clear");
  EXPECT_EQ(services.Achievements[1].NameJa, "All 300 stages");
}

TEST(AppConfigParse, CurrentIsTheAndroidBranch) {
  // The two branches carry different identifiers, so picking the wrong one cannot go unnoticed.
  const AppConfig config = AppConfig::Parse(R"({"AdMob": {"IOS": {"AppId": "ios"}, "Android": {"AppId": "android"}}})");
  EXPECT_EQ(config.AdMob.Current().AppId, "android");
}

struct MalformedCase {
  const char* name;
  const char* text;
  const char* member;  // named in the error
};

class AppConfigMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(AppConfigMalformed, IsRefusedNamingTheMember) {
  // Caught by hand because the message matters as well as the type: it has to name the member.
  // FAIL covers a text that was accepted, and an exception of another type escapes and fails the
  // test too.
  try {
    AppConfig::Parse(GetParam().text);
    FAIL() << "accepted";
  } catch (const AppConfigError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().member), std::string::npos) << error.what();
  }
}

// The expected name is the full path to the member, with the index inside a list, as in
// AdUnitList[0].AdType. Most cases hold a value of the wrong type; a load delay of -1 and a video
// of 0 s are proper numbers refused for their range.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppConfigMalformed,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"AdMob\": ", "not valid JSON"},
        MalformedCase{"NotAnObject", "[1, 2]", "the asset"},
        MalformedCase{"NumberForASwitch", R"({"AdManager": {"AudioMute": 1}})", "AdManager.AudioMute"},
        MalformedCase{"TextForASeconds", R"({"AdManager": {"InterstitialAdOnResume": {"LoadingTimeSec": "0.7"}}})",
                      "AdManager.InterstitialAdOnResume.LoadingTimeSec"},
        MalformedCase{"UnknownAdType",
                      R"({"AdMob": {"Android": {"AdUnitList": [{"Category": "VideoHint", "AdType": "Video"}]}}})",
                      "AdMob.Android.AdUnitList[0].AdType"},
        MalformedCase{"AdUnitsNotAList", R"({"AdMob": {"Android": {"AdUnitList": {}}}})", "AdMob.Android.AdUnitList"},
        MalformedCase{"NumberForASenderText", R"({"OneSignal": {"Android": {"GoogleProjectNumber": 120464978135}}})",
                      "OneSignal.Android.GoogleProjectNumber"},
        MalformedCase{"NumberForAnId", R"({"GameServices": {"Ids": {"leaderboard_clear_stages": 7}}})",
                      "GameServices.Ids.leaderboard_clear_stages"},
        MalformedCase{"NumberForAJapaneseName", R"({"GameServices": {"Achievements": [{"Id": "a", "NameJa": 1}]}})",
                      "GameServices.Achievements[0].NameJa"},
        MalformedCase{"UnknownAdFill", R"({"LocalAds": {"Fill": "sometimes"}})", "LocalAds.Fill"},
        MalformedCase{"NegativeAdLoadDelay", R"({"LocalAds": {"LoadDelaySec": -1}})", "LocalAds.LoadDelaySec"},
        MalformedCase{"VideoOfNoLength", R"({"LocalAds": {"VideoSeconds": 0}})", "LocalAds.VideoSeconds"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped asset, read from the source resources.
class ShippedAppConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoots({build_settings::kSourceResources});
    // Drops a configuration that an earlier test may have loaded from other roots, so the next
    // access reads the shipped asset.
    AppConfig::Discard();
  }
  void TearDown() override { AppConfig::Discard(); }
};

TEST_F(ShippedAppConfig, GivesThePushServiceItsIdentifierAndSenderNumber) {
  // Require throws when the asset cannot be loaded, so the test fails with that error instead of
  // using a null pointer.
  const OneSignalConfigAndroid& android = AppConfig::Require().OneSignal.Android;
  EXPECT_EQ(android.AppID.size(), 36u);  // the service's application identifier
  EXPECT_FALSE(android.GoogleProjectNumber.empty());
  // No character outside the digits was found. An empty text would pass this too, hence the check
  // before it.
  EXPECT_EQ(android.GoogleProjectNumber.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(ShippedAppConfig, EveryAdUnitNamesAPlacementAndEveryKeyIsLong) {
  const AppConfig& config = AppConfig::Require();
  // An ad unit is tied to its placement by this text alone, so a misspelt category would leave the
  // placement without an ad.
  for (const AdMobAdUnitConfig& unit : config.AdMob.Current().AdUnitList)
    EXPECT_TRUE(ParseAdCategory(unit.Category).has_value()) << unit.Category;
  EXPECT_EQ(config.AdMobAppLovin.SdkKey.size(), 86u);
}

TEST_F(ShippedAppConfig, TheGameServicesConsoleKnowsEveryAchievementOfTheSixLevels) {
  const GameServicesConfig& services = AppConfig::Require().GameServices;
  std::set<std::string> defined;
  // Ids maps a key used by the code to a console identifier, and Achievements lists what the
  // console defines; this set lets the two be compared.
  for (const auto& achievement : services.Achievements) defined.insert(achievement.Id);
  // One key for the whole game and two for each of the six levels make 13.
  std::vector<std::string> keys = {"achievement_clear_all_stages"};
  for (int level = 1; level <= 6; ++level) {
    keys.push_back("achievement_clear_lv" + std::to_string(level) + "_first_stage");
    keys.push_back("achievement_clear_all_lv" + std::to_string(level) + "_stages");
  }
  for (const std::string& key : keys) {
    // Stops here when the key is missing, as the at() below would throw without saying which one
    // it was.
    ASSERT_TRUE(services.Ids.count(key)) << key;
    EXPECT_TRUE(defined.count(services.Ids.at(key))) << key;
  }
  ASSERT_EQ(services.Leaderboards.size(), 1u);
  EXPECT_EQ(services.Leaderboards[0].Id, services.Ids.at("leaderboard_clear_stages"));
  // Six levels of 50 stages, in line with the 50 steps expected below.
  EXPECT_EQ(services.Leaderboards[0].MaxScore, 300);
  for (int level = 1; level <= 6; ++level) {
    const std::string& id = services.Ids.at("achievement_clear_all_lv" + std::to_string(level) + "_stages");
    for (const auto& achievement : services.Achievements) {
      // Passes over the other achievements; that a matching one exists was shown by the loop
      // above.
      if (achievement.Id == id) {
        EXPECT_EQ(achievement.Steps, 50) << achievement.Name;
      }
    }
  }
}

TEST_F(ShippedAppConfig, EveryLeaderboardAndAchievementHasAJapaneseNameOfItsOwn) {
  const GameServicesConfig& services = AppConfig::Require().GameServices;
  // Parsing copies Name into a NameJa that was left out, so two equal names are the sign of a
  // forgotten translation.
  for (const auto& board : services.Leaderboards) EXPECT_NE(board.NameJa, board.Name) << board.Id;
  for (const auto& achievement : services.Achievements)
    EXPECT_NE(achievement.NameJa, achievement.Name) << achievement.Id;
}

TEST_F(ShippedAppConfig, NamesEveryStoreAddress) {
  const StoreConfig& store = AppConfig::Require().Store;
  // Searching backwards from position 0 can only match at the very start, which makes this a test
  // for the prefix.
  for (const std::string* address : {&store.AndroidAppPage, &store.IOSAppPage, &store.AndroidReview, &store.IOSReview})
    EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
}

class AppConfigInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder starts out empty, so the asset is missing until a test writes it.
    engine::Resources::SetRoots({folder.path()});
    AppConfig::Discard();
    // Loads that fail on purpose would otherwise fill the test output with errors.
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    AppConfig::Discard();
    engine::Log::SetQuiet(false);
  }
  // The identifier goes into the JSON as it is, so it must not contain quotes or backslashes.
  void WriteAsset(const std::string& appId) {
    WriteWholeFile(folder / "AppConfig.json", R"({"OneSignal": {"Android": {"AppID": ")" + appId + R"("}}})");
  }

  TempFolder folder{"app_config"};
};

TEST_F(AppConfigInstance, IsLoadedOnceAndKept) {
  WriteAsset("first");
  AppConfig* first = AppConfig::Instance();
  WriteAsset("second");
  AppConfig* again = AppConfig::Instance();

  ASSERT_NE(first, nullptr);
  // The same pointer alone could still hide a reload in place, so the content is compared as well.
  EXPECT_EQ(first, again);
  EXPECT_EQ(again->OneSignal.Android.AppID, "first");
}

TEST_F(AppConfigInstance, AMissingOrBrokenAssetGivesNothingAndIsTriedAgain) {
  EXPECT_EQ(AppConfig::Instance(), nullptr);
  // Instance answers a failed load with null, for callers that can do without; Require turns the
  // same failure into an exception.
  EXPECT_THROW(AppConfig::Require(), std::runtime_error);

  // Valid JSON, but with a number where an object belongs, so this load fails in the member checks
  // and not in the JSON parser.
  WriteWholeFile(folder / "AppConfig.json", "{\"OneSignal\": 3}");
  EXPECT_EQ(AppConfig::Instance(), nullptr);

  // No Discard in between: a failed load must not be remembered, or the asset would stay
  // unavailable until the next start.
  WriteAsset("now there");
  ASSERT_NE(AppConfig::Instance(), nullptr);
  EXPECT_EQ(AppConfig::Instance()->OneSignal.Android.AppID, "now there");
}

}  // namespace
}  // namespace Quorvel
