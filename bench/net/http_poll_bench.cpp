// What one frame's poll of the HTTP client costs: idle, and with requests waiting on a server that
// holds its answers (the frame must not wait for them).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

#include "engine/net/http_client.h"
#include "support/loopback_server.h"

namespace {

void BM_PollIdle(benchmark::State& state) {
    marrow::HttpClient http;
    for (auto _ : state) benchmark::DoNotOptimize(http.Poll());
}
BENCHMARK(BM_PollIdle);

void BM_PollWhileServerHolds(benchmark::State& state) {
    std::atomic<bool> release = false;
    marrow::testing::LoopbackServer server;
    server.routes().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content("x", "text/plain");
    });
    const std::string base = server.Start();
    marrow::HttpClient http;
    for (int i = 0; i < state.range(0); ++i)
        http.Send({.url = base + "/hold", .timeoutSeconds = 60}, nullptr);
    for (int i = 0; i < 50; ++i) http.Poll();  // connected and waiting
    for (auto _ : state) benchmark::DoNotOptimize(http.Poll());
    release = true;
}
BENCHMARK(BM_PollWhileServerHolds)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
