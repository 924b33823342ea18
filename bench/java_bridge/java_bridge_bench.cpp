// The cost of calls into Java through the JNI bridge: an ad handler makes a few a frame at most,
// the analytics handler builds a parameter map for each event.
#include <benchmark/benchmark.h>

#include "test_jvm.h"

namespace {

constexpr const char* kProbe = "com.morvane.testhost.Probe";

void StaticIntCall(benchmark::State& state) {
    marrow::JavaBridge& java = *marrow::testing::TestJvm();
    for (auto _ : state) benchmark::DoNotOptimize(java.CallStatic<std::int32_t>(kProbe, "twice", 21));
}
BENCHMARK(StaticIntCall);

void StaticTextCall(benchmark::State& state) {
    marrow::JavaBridge& java = *marrow::testing::TestJvm();
    const std::string text = "关卡 12 完成 🎉";
    for (auto _ : state) benchmark::DoNotOptimize(java.CallStatic<std::string>(kProbe, "echo", text));
}
BENCHMARK(StaticTextCall);

// An analytics event: a HashMap of three entries passed to a static method.
void EventWithParameterMap(benchmark::State& state) {
    marrow::JavaBridge& java = *marrow::testing::TestJvm();
    for (auto _ : state) {
        const marrow::JavaObject map = java.New("java.util.HashMap");
        java.Call(map, "put", "level", "12");
        java.Call(map, "put", "steps", "4");
        java.Call(map, "put", "result", "win");
        benchmark::DoNotOptimize(java.CallStatic<std::int32_t>(kProbe, "size", map));
    }
}
BENCHMARK(EventWithParameterMap);

}  // namespace
