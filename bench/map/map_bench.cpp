// The map's cost at two points of progress: one drawn frame at rest, and loading the map scene.
// The map shows only the groups of slots near the camera, so neither should grow with the level.
//
//   Frame/L: one frame, drawn, of the map at rest with level L the next to play (ms).
//   Load/L:  loading the map scene and its first frame (ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "game/data/record_mgr.h"
#include "tools/playtest/driver.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<dunmarrow::playtest::Driver> MapAt(int level, const fs::path& dir) {
    fs::remove_all(dir);
    dunmarrow::playtest::Options options;
    options.dataDir = dir;
    options.draw = true;
    auto driver = std::make_unique<dunmarrow::playtest::Driver>(options);
    driver->Execute("wait 0.5");
    auto& record = Morvane::RecordMgr::Instance()->Record();
    record.Level().levelNow = level;
    for (int i = 0; i < level - 1; ++i) record.Level().SetStar(i, 1 + i % 3);
    marrow::Engine::Current().LoadScene("Map");
    driver->Execute("wait 4");  // the arrival plays and the ropes settle
    return driver;
}

void Frame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("map_bench_" + std::to_string(level));
    auto driver = MapAt(level, dir);
    for (auto _ : state) driver->Execute("wait 0.0111");
    driver.reset();
    fs::remove_all(dir);
}

void Load(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("map_bench_load_" + std::to_string(level));
    auto driver = MapAt(level, dir);
    for (auto _ : state) {
        marrow::Engine::Current().LoadScene("Map");
        driver->Execute("wait 0.0111");
    }
    driver.reset();
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(Frame)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
