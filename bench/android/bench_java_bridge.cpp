// What one trip over the Java bridge costs: a call from C++ into a Java
// method, and a callback from Java into a C++ proxy handler.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/android/bridge/java_object.h"
#include "platform/android/bridge/java_proxy.h"
#include "tests/android/test_vm.h"

namespace {

using java_bridge::JavaClass;
using java_bridge::JavaObject;

// One bridge call: signature built, method looked up, called in a local frame, exception checked.
void BM_BridgeCallIntoJava(benchmark::State& state) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  for (auto _ : state) benchmark::DoNotOptimize(faults.Call<int>("countCall"));
}
BENCHMARK(BM_BridgeCallIntoJava);

// The same call with a text argument and result (two conversions each way).
void BM_BridgeCallIntoJavaWithText(benchmark::State& state) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  for (auto _ : state) benchmark::DoNotOptimize(faults.Call<std::string>("echo", "ca-app-pub-0000/1111"));
}
BENCHMARK(BM_BridgeCallIntoJavaWithText);

// The floor: plain JNI with the method id looked up once.
void BM_RawJniCallIntoJava(benchmark::State& state) {
  const JavaObject faults = JavaClass::Find("standin/Faults").New();
  JNIEnv* env = java_bridge::Env();
  jclass cls = env->GetObjectClass(faults.get());
  jmethodID id = env->GetMethodID(cls, "countCall", "()I");
  for (auto _ : state) benchmark::DoNotOptimize(env->CallIntMethod(faults.get(), id));
  env->DeleteLocalRef(cls);
}
BENCHMARK(BM_RawJniCallIntoJava);

// Java calls run() on a proxy 1000 times per iteration; the counter is the time of one callback.
void BM_CallbackIntoCpp(benchmark::State& state) {
  constexpr int kPerIteration = 1000;
  long calls = 0;
  java_bridge::JavaProxy runnable("java/lang/Runnable", [&](const java_bridge::ProxyCall&) {
    ++calls;
    return JavaObject();
  });
  const JavaClass faults = JavaClass::Find("standin/Faults");
  for (auto _ : state) faults.CallStatic<void>("runTimes", runnable.object(), kPerIteration);
  state.counters["per_callback"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPerIteration,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (calls != static_cast<long>(state.iterations()) * kPerIteration) state.SkipWithError("callbacks went missing");
}
BENCHMARK(BM_CallbackIntoCpp);

}  // namespace

int main(int argc, char** argv) {
  if (!android_test::StartVm(MATCHSTICK_ANDROID_TEST_CLASSPATH, false)) {
    std::fprintf(stderr, "bench_java_bridge: the Java VM did not start\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
