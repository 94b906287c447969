// The engine's Java bridge on a real VM: calls, fields, statics, proxies,
// threads, exceptions and local references.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/android/bridge/current_activity.h"
#include "platform/android/bridge/java_proxy.h"
#include "tests/android/jvm_environment.h"

namespace {

using java_bridge::JavaClass;
using java_bridge::JavaError;
using java_bridge::JavaObject;
using java_bridge::JavaProxy;
using java_bridge::ProxyCall;

TEST(JavaBridge, CallsMethodsReadsFieldsAndStaticsWithSignaturesFromTheArguments) {
  // Indexes count from 0 and the end of substring is exclusive: in "matchstick" index 1 is 'a',
  // and 5 to 10 is "stick".
  const JavaObject text = JavaObject::String("matchstick");
  EXPECT_EQ(text.Call<int>("length"), 10);
  EXPECT_EQ(text.Call<char16_t>("charAt", 1), u'a');
  EXPECT_EQ(text.Call<std::string>("substring", 5, 10), "stick");
  EXPECT_TRUE(text.Call<bool>("startsWith", "match"));
  // The C++ result type cannot tell which Java class comes back, so CallObject takes its name as
  // the second argument and puts it into the signature.
  EXPECT_EQ(text.CallObject("concat", "java/lang/String", std::string("es")).ToUtf8(), "matchstickes");

  const JavaClass math = JavaClass::Find("java/lang/Math");
  // Both arguments are 64-bit, which selects the long overload of max. Cut down to 32 bits, 1 <<
  // 40 would be 0 and the answer would be 7.
  EXPECT_EQ(math.CallStatic<std::int64_t>("max", std::int64_t{1} << 40, std::int64_t{7}), std::int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(math.CallStatic<double>("sqrt", 2.25), 1.5);
  EXPECT_FLOAT_EQ(math.CallStatic<float>("abs", -0.5f), 0.5f);
  EXPECT_EQ(JavaClass::Find("java/lang/Integer").GetStatic<int>("MAX_VALUE"), 2147483647);

  const JavaClass version = JavaClass::Find("android/os/Build$VERSION");
  // The VM is shared by the whole test process, so the level stays at 21 until another test sets
  // it. A test that depends on the level has to set its own.
  version.SetStatic("SDK_INT", 21);
  EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 21);

  const JavaObject metrics = JavaClass::Find("android/util/DisplayMetrics").New();
  EXPECT_EQ(metrics.Get<int>("widthPixels"), 0);
  EXPECT_EQ(JavaClass::Find("java/lang/StringBuilder").New(std::string("ab")).Call<std::string>("toString"), "ab");
}

TEST(JavaBridge, TextsCrossInBothDirectionsWholeInUtf8) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  // The explicit length of 8 keeps the zero byte inside the last text; built from the bare
  // literal, the string would end after "nul".
  for (const std::string& text : std::vector<std::string>{"", "マッチ棒パズル", "a\xF0\x9F\x94\xA5z", std::string("nul\0byte", 8)})
    EXPECT_EQ(faults.Call<std::string>("echo", text), text);
  // Four bytes of one emoji are two Java chars.
  EXPECT_EQ(JavaObject::String("\xF0\x9F\x94\xA5").Call<int>("length"), 2);
  // A lone lead byte with nothing after it is not valid UTF-8. It turns into U+FFFD, whose UTF-8
  // form is the three bytes EF BF BD, instead of failing or vanishing.
  EXPECT_EQ(java_bridge::Utf16ToUtf8(java_bridge::Utf8ToUtf16("\xC3")), "\xEF\xBF\xBD");
}

TEST(JavaBridge, AJavaExceptionBecomesACppErrorWithItsClassAndMessageAndTheNextCallWorks) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  try {
    faults.Call<int>("failWith", "the ad unit is gone");
    FAIL() << "no error";
  } catch (const JavaError& error) {
    EXPECT_EQ(error.javaClass(), "java.lang.IllegalStateException");
    EXPECT_EQ(error.javaMessage(), "the ad unit is gone");
    EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: the ad unit is gone");
  }
  // A new object answers 1 to its first countCall, so 2 here means that failWith was counted
  // before it threw. The 3 further down means that failWithoutMessage is not counted.
  EXPECT_EQ(faults.Call<int>("countCall"), 2);

  try {
    faults.Call<void>("failWithoutMessage");
    FAIL() << "no error";
  } catch (const JavaError& error) {
    EXPECT_EQ(error.javaClass(), "java.lang.UnsupportedOperationException");
    EXPECT_EQ(error.javaMessage(), "");
  }
  EXPECT_EQ(faults.Call<int>("countCall"), 3);
  EXPECT_TRUE(android_test::TakeJniWarnings().empty());
}

// Lookups that fail in the VM raise Java errors of their own, and these have to be cleared and
// turned into C++ errors like those thrown by a method. The clean warning list at the end shows
// that none was left pending.
TEST(JavaBridge, WhatIsNotThereIsAJavaErrorToo) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  EXPECT_THROW(JavaClass::Find("android/view/NoSuchView"), JavaError);
  try {
    // The signature is built from the arguments, so the extra 5 asks for a method taking an int.
    // There is no fallback to the countCall that takes nothing.
    faults.Call<int>("countCall", 5);  // no countCall(int)
    FAIL() << "no error";
  } catch (const JavaError& error) {
    EXPECT_EQ(error.javaClass(), "java.lang.NoSuchMethodError");
  }
  EXPECT_THROW(faults.Get<int>("calls_"), JavaError);
  // A null reference is expected to give a BridgeError, where the missing class and the missing
  // method above give a JavaError.
  EXPECT_THROW(JavaObject::Null("standin/Faults").Call<int>("countCall"), java_bridge::BridgeError);
  // The first count is still 1, so none of the failed calls above reached countCall.
  EXPECT_EQ(faults.Call<int>("countCall"), 1);
  EXPECT_TRUE(android_test::TakeJniWarnings().empty());
}

TEST(JavaBridge, ALongLivedThreadOfOursMakesTenThousandCallsAndHoldsOnToNoneOfTheirObjects) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  int live = -1;
  std::string threadName;
  std::thread caller([&] {
    // The thread stays in C++ the whole time: without frames each result
    // would stay referenced until the thread ends.
    for (int i = 0; i < 10000; ++i) faults.CallObject("fresh", "java/lang/Object");
    // The count is taken on the thread itself, before it ends. Detaching would free all its local
    // references and hide a leak.
    live = faults.Call<int>("liveFresh");
    threadName = android_test::JavaThreadName();
  });
  caller.join();
  // The limit is far below the 10,000 objects made, yet above zero, so a few that are still alive
  // do not fail the test.
  EXPECT_LT(live, 100);
  EXPECT_FALSE(threadName.empty());
  EXPECT_TRUE(android_test::TakeJniWarnings().empty());
}

// Counts the live Java threads before, during and after a C++ thread calls in. The count itself is
// a bridge call, so making it is what attaches the new thread, and that thread counts itself.
TEST(JavaBridge, AThreadOfOursIsAttachedWhenItCallsInAndDetachedWhenItEnds) {
  const JavaClass thread = JavaClass::Find("java/lang/Thread");
  auto liveThreads = [&] {
    return JavaClass::Find("java/lang/Thread").CallStatic<int>("activeCount");
  };
  const int before = liveThreads();
  int during = 0;
  std::thread caller([&] { during = liveThreads(); });
  caller.join();
  EXPECT_EQ(during, before + 1);
  // join returns only once the thread has ended, so a detach done at its end is already visible in
  // this count.
  EXPECT_EQ(liveThreads(), before);
  (void)thread;
}

TEST(JavaBridge, AProxyBringsJavaCallsToItsHandlerOnTheCallingThread) {
  std::vector<std::string> calls;
  std::string thread;
  // The handler writes to locals of the test by reference, so they are declared before the
  // listener and outlive it. It returns an empty JavaObject because onClick has no result.
  JavaProxy listener("android/content/DialogInterface$OnClickListener", [&](const ProxyCall& call) {
    // onClick receives the dialog as argument 0 and the button number as argument 1. The positive
    // button is -1 in Android.
    calls.push_back(call.method() + "(" + std::to_string(call.IntArg(1)) + ")");
    thread = android_test::JavaThreadName();
    return JavaObject();
  });
  // JNI looks up a constructor by its exact signature, so the activity has to be passed as the
  // Context that the constructor declares. The label and the text below are cast for the same
  // reason.
  const JavaObject builder = JavaClass::Find("android/app/AlertDialog$Builder").New(android_test::Activity().As("android/content/Context"));
  builder.CallObject("setPositiveButton", "android/app/AlertDialog$Builder",
                     JavaObject::String("OK").As("java/lang/CharSequence"), listener.object());
  builder.CallObject("show", "android/app/AlertDialog");
  // The press is asked for on the test's thread, yet the handler notes "ui-thread": it runs on
  // whichever thread Java makes the call from.
  JavaClass::Find("android/app/AlertDialog").CallStaticObject("last", "android/app/AlertDialog").Call<void>("press", -1);

  EXPECT_EQ(calls, std::vector<std::string>{"onClick(-1)"});
  EXPECT_EQ(thread, "ui-thread");
  // Object's own methods are answered on the Java side.
  EXPECT_TRUE(listener.object().Call<bool>("equals", listener.object().As("java/lang/Object")));
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // text starts with the prefix. The number after it is left open.
  EXPECT_EQ(listener.object().Call<std::string>("toString").rfind("NativeProxy#", 0), 0u);
}

TEST(JavaBridge, AFailingHandlerReachesTheJavaCallerAsARuntimeExceptionAndAGoneOneReachesNothing) {
  auto proxy = std::make_unique<JavaProxy>("java/lang/Runnable", [](const ProxyCall&) -> JavaObject {
    throw std::runtime_error("no banner for this category");
  });
  // This reference keeps the Java object alive after the C++ proxy is destroyed, which makes the
  // second run below possible.
  const JavaObject runnable = proxy->object();
  try {
    runnable.Call<void>("run");
    FAIL() << "no error";
  } catch (const JavaError& error) {
    // The proxy wraps what the handler threw in its own exception.
    EXPECT_NE(std::string(error.what()).find("no banner for this category"), std::string::npos) << error.what();
  }
  proxy.reset();
  // The handler is gone by now, so the same call that failed above returns quietly.
  EXPECT_NO_THROW(runnable.Call<void>("run"));
  EXPECT_TRUE(android_test::TakeJniWarnings().empty());
}

TEST(JavaBridge, WorkGoesToTheActivitysUiThreadAndItsFailuresToTheReporter) {
  std::vector<std::string> failures;
  java_bridge::SetUiFailureReporter([&](const std::string& what) { failures.push_back(what); });
  std::string thread;
  java_bridge::RunOnUiThread([&] { thread = android_test::JavaThreadName(); });
  java_bridge::RunOnUiThread([] { JavaClass::Find("standin/Faults").New().Call<int>("failWith", "late"); });
  // Both jobs are only posted and write to locals of this test. They must have run before the
  // results are read and before the reporter is removed, or the second failure would miss it.
  android_test::DrainUiThread();
  // The reporter holds a reference to the local failures list, so it must not stay installed after
  // the test.
  java_bridge::SetUiFailureReporter(nullptr);

  EXPECT_EQ(thread, "ui-thread");
  EXPECT_EQ(failures, std::vector<std::string>{"java.lang.IllegalStateException: late"});
  EXPECT_TRUE(android_test::CallsOf("uncaught").empty());
}

}  // namespace
