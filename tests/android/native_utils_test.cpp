// The native utilities against the stand-in activity, display and dialogs.
#include <gtest/gtest.h>

#include "engine/application.h"
#include "platform/android/bridge/java_error.h"
#include "platform/android/native_utils/native_utils_plugin.h"
#include "tests/android/jvm_environment.h"

namespace android_test {
namespace {

using java_bridge::JavaClass;
using java_bridge::JavaObject;
using Quorvel::NativeUtils;
using Quorvel::NativeUtilsPlugin;

// Shared base of these tests. The call log and the last dialog live in the VM and outlast a single
// test, so each test starts by clearing both. URLs are caught in opened instead of reaching a
// browser.
class NativeUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCallLog();
    JavaClass::Find("android/app/AlertDialog").CallStatic<void>("forget");
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  // The opener captures this, so it has to be removed before the fixture is destroyed.
  void TearDown() override { engine::Application::SetUrlOpener(nullptr); }

  static JavaObject Display() { return Activity().GetObject("display", "android/view/Display"); }
  static JavaObject LastDialog() {
    return JavaClass::Find("android/app/AlertDialog").CallStaticObject("last", "android/app/AlertDialog");
  }

  std::vector<std::string> opened;
};

// One API level, the Display method expected at that level, and the expected size in pixels
// divided by the density.
struct MetricsCase {
  int apiLevel;
  const char* call;
  float width, height;
};

// Inherits the clearing of the call log, without which the count of Display calls would include
// those of earlier cases.
class DisplayMetrics : public NativeUtilsTest, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(DisplayMetrics, TheApiLevelChoosesTheAppAreaOrTheRealSize) {
  JavaClass::Find("android/os/Build$VERSION").SetStatic("SDK_INT", GetParam().apiLevel);
  // The stand-in: an app area of 1080 x 1794, a real 1080 x 1920, density 3.
  EXPECT_FLOAT_EQ(NativeUtilsPlugin::GetWidth(), GetParam().width);
  // The size is the pixel count over the density of 3: 1794 gives 598 for the app area and 1920
  // gives 640 for the real height. The width is 1080 / 3 = 360 either way.
  EXPECT_FLOAT_EQ(NativeUtilsPlugin::GetHeight(), GetParam().height);
  EXPECT_FLOAT_EQ(NativeUtilsPlugin::GetScale(), 3.0f);
  // Width, height and scale each ask the display once, which makes three entries; a cached value
  // would leave fewer. They carry "@main" because the getters run directly on the calling thread.
  const auto calls = CallsOf("Display.get");
  ASSERT_EQ(calls.size(), 3u) << "every call asks again";
  for (const std::string& call : calls) EXPECT_EQ(call, std::string("Display.") + GetParam().call + " @main");
}

// Levels 16 and 17 lie on either side of the switch, and 30 shows that later levels stay with the
// real size.
INSTANTIATE_TEST_SUITE_P(NativeUtils, DisplayMetrics,
                         ::testing::Values(MetricsCase{16, "getMetrics", 360, 598}, MetricsCase{17, "getRealMetrics", 360, 640},
                                           MetricsCase{30, "getRealMetrics", 360, 640}),
                         [](const ::testing::TestParamInfo<MetricsCase>& info) { return "Api" + std::to_string(info.param.apiLevel); });

TEST_F(NativeUtilsTest, TheLanguageIsTheDefaultLocalesAndTheFoldersAreCanonical) {
  const JavaClass locale = JavaClass::Find("java/util/Locale");
  // The default locale belongs to the whole VM, so it is saved here and put back below. EXPECT_EQ
  // does not leave the test, so the restore runs even after a mismatch.
  const JavaObject before = locale.CallStaticObject("getDefault", "java/util/Locale");
  locale.CallStatic<void>("setDefault", locale.New(std::string("ja"), std::string("JP")));
  EXPECT_EQ(NativeUtilsPlugin::GetLanguage(), "ja");
  locale.CallStatic<void>("setDefault", before);

  // Canonical means that "." drops out and "files/.." cancels itself, so
  // "/data/app/./files/../files" becomes "/data/app/files".
  Activity().Call<void>("setFolders", "/data/app/./files/../files", "/data/app/cache");
  EXPECT_EQ(NativeUtils::GetDataDirectory(), "/data/app/files");
  EXPECT_EQ(NativeUtils::GetCacheDirectory(), "/data/app/cache");
}

TEST_F(NativeUtilsTest, TheStorePageOpensWithTheAppIdInItsQuery) {
  NativeUtilsPlugin::OpenReview("com.quorvel.matchstick");
  // An unescaped & or = would be read as part of the query's structure. They become %26 and %3D
  // and the space becomes %20, so the whole id stays one value.
  NativeUtilsPlugin::OpenReview("a&b=c d");
  NativeUtilsPlugin::ShowWebView("https://example.org/help");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.matchstick",
                                              "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d",
                                              "https://example.org/help"}));
}

TEST_F(NativeUtilsTest, TheReviewDialogIsBuiltOnTheUiThreadAndItsButtonsAnswerTheCallback) {
  std::vector<std::string> answers;
  // Android numbers the positive button -1 and the negative one -2.
  for (const int button : {-1, -2}) {
    NativeUtilsPlugin::OpenReviewDialog("com.quorvel.matchstick", "レビュー", "Like it?", "Yes", "Later",
                                        [&](bool ok) { answers.push_back((ok ? "ok @" : "cancel @") + JavaThreadName()); });
    // The dialog is built by a job posted to the UI thread. Without this wait, LastDialog could
    // still give the dialog of the round before, or none.
    DrainUiThread();
    LastDialog().Call<void>("press", button);
  }
  EXPECT_EQ(CallsOf("AlertDialog.Builder.show"),
            (std::vector<std::string>{"AlertDialog.Builder.show(レビュー,Like it?,Yes,Later) @ui-thread",
                                      "AlertDialog.Builder.show(レビュー,Like it?,Yes,Later) @ui-thread"}));
  EXPECT_EQ(answers, (std::vector<std::string>{"ok @ui-thread", "cancel @ui-thread"}));
  // Two dialogs were answered but only one page opened, so the negative button opens nothing.
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.matchstick"});
}

TEST_F(NativeUtilsTest, AReviewDialogWithNoCallbackStillOpensTheStorePageOnItsPositiveButton) {
  NativeUtilsPlugin::OpenReviewDialog("com.quorvel.matchstick", "Review", "Like it?", "Yes", "Later", nullptr);
  DrainUiThread();
  // The negative button goes first; had it opened the page too, the list below would hold two
  // entries.
  LastDialog().Call<void>("press", -2);
  NativeUtilsPlugin::OpenReviewDialog("com.quorvel.matchstick", "Review", "Like it?", "Yes", "Later", nullptr);
  DrainUiThread();
  LastDialog().Call<void>("press", -1);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quorvel.matchstick"});
  EXPECT_TRUE(CallsOf("uncaught").empty());
}

TEST_F(NativeUtilsTest, AnAlertHasOneOkButtonThatOnlyCloses) {
  NativeUtilsPlugin::Alert("Saved", "Your progress is safe.");
  DrainUiThread();
  // The last field is "null" because no text was set for a second button.
  EXPECT_EQ(CallsOf("AlertDialog.Builder.show"),
            std::vector<std::string>{"AlertDialog.Builder.show(Saved,Your progress is safe.,OK,null) @ui-thread"});
  LastDialog().Call<void>("press", -1);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(CallsOf("uncaught").empty());
  EXPECT_TRUE(TakeJniWarnings().empty());
}

}  // namespace
}  // namespace android_test
