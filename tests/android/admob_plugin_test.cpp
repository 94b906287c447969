// The ad bridge's own helpers: MD5 texts and the device's test identifier.
#include <gtest/gtest.h>

#include "platform/android/ads/admob_plugin.h"
#include "platform/android/bridge/java_error.h"
#include "tests/android/jvm_environment.h"

namespace android_test {
namespace {

using Quorvel::AdMobPlugin;

// Each expected digest is a fixed constant, so the check does not lean on a second MD5
// implementation. The Japanese text has three characters but nine UTF-8 bytes, so hashing its
// UTF-16 form would give another result.
TEST(AdMobPlugin, Md5TextsAreThirtyTwoLowerCaseHexDigitsOfTheUtf8Bytes) {
  struct Case {
    std::string text, md5;
  };
  for (const Case& c : std::vector<Case>{{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                         {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                         {"マッチ", "7d093f9e1e082228aa24c6ed53f85c7b"}})
    EXPECT_EQ(AdMobPlugin::toMd5String(c.text), c.md5) << c.text;
}

TEST(AdMobPlugin, TheTestDeviceIdIsTheUpperCaseMd5OfTheAndroidIdAndAFailedReadIsAnErrorTheNextReadSurvives) {
  const java_bridge::JavaClass secure = java_bridge::JavaClass::Find("android/provider/Settings$Secure");
  // With "abc" as the identifier, the expected value is the digest from the test above in upper
  // case.
  secure.CallStatic<void>("setAndroidId", "abc");
  EXPECT_EQ(AdMobPlugin::getAdMobTestDeviceId(), "90DAD17FCFF9DC007EECF3757E79146E");

  // The failure is armed for one read only. The read after the catch succeeds with nothing reset,
  // because the stored identifier is still "abc".
  secure.CallStatic<void>("failNextRead", "permission denied");
  try {
    AdMobPlugin::getAdMobTestDeviceId();
    FAIL() << "no error";
  } catch (const java_bridge::JavaError& error) {
    EXPECT_EQ(error.javaClass(), "java.lang.SecurityException");
    EXPECT_EQ(error.javaMessage(), "permission denied");
  }
  EXPECT_EQ(AdMobPlugin::getAdMobTestDeviceId(), "90DAD17FCFF9DC007EECF3757E79146E");
  EXPECT_TRUE(TakeJniWarnings().empty());
}

}  // namespace
}  // namespace android_test
