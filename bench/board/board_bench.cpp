// The cost of one whole frame of game logic (the engine's frame step: components, routines, rope
// physics, tube meshes, the UI's layout) while a rope end is carried across a four-rope board, with
// nothing drawn. The board is the real level scene with its tied blueprints (the first level of four
// ropes); the rope end farthest from the free peg goes there and back across the others, by
// automatic moves, frame after frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/host/headless_host.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "game/boot/boot.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"

namespace {

constexpr double kFrame = 1.0 / 90;
constexpr int kRopes = 4;

// The first level of that many ropes; 0 when there is none.
int LevelOfRopes(int ropes) {
    const Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
    if (config == nullptr) return 0;
    for (std::size_t i = 0; i < config->LeveDatas.size(); ++i) {
        if (config->LeveDatas[i]->GetRopeCount() == ropes) return static_cast<int>(i) + 1;
    }
    return 0;
}

void BoardFrameDuringAMove(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "dunmarrow-bench-board";
    std::filesystem::create_directories(data);
    marrow::HeadlessHost::Options hostOptions;
    hostOptions.size = {720, 1280};
    hostOptions.graphics = false;
    marrow::HeadlessHost host(hostOptions);
    marrow::Screen::SetSize(720, 1280);
    auto game = std::make_unique<Morvane::Boot>(host.clock(), Morvane::BootSettings{.dataDirectory = data});
    marrow::Engine* engine = &game->engine();
    auto frame = [&] {
        host.clock().Advance(kFrame);
        engine->Step();
    };
    for (int i = 0; i < 90; ++i) frame();
    const int level = LevelOfRopes(kRopes);
    if (level == 0) {
        state.SkipWithError("no level of four ropes");
        return;
    }
    Messenger::Broadcast(Morvane::GameEvent::LOAD_LEVEL, level, 0);
    Morvane::BattleMgr* board = nullptr;
    for (int i = 0; i < 900 && board == nullptr; ++i) {
        frame();
        board = engine->FindFirst<Morvane::BattleMgr>();
        if (board != nullptr && board->ropeInfos.empty()) board = nullptr;
    }
    if (board == nullptr) {
        state.SkipWithError("no board");
        return;
    }
    for (int i = 0; i < 90; ++i) frame();
    int to = -1;
    for (std::size_t p = 0; p < 5; ++p) {
        if (board->endPeds[p]->IsEmpty()) to = static_cast<int>(p);
    }
    int from = to < 2 ? 4 : 0;
    long long moving = 0;
    for (auto _ : state) {
        if (!Morvane::BlackBoard::IsAutoTouch) {
            Messenger::Broadcast(Morvane::GameEvent::AUTO_MOVE_PED,
                                 board->endPeds[static_cast<std::size_t>(from)].get(),
                                 board->endPeds[static_cast<std::size_t>(to)].get());
            std::swap(from, to);
        }
        const auto start = std::chrono::steady_clock::now();
        frame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++moving;
    }
    state.counters["frames"] = static_cast<double>(moving);
    game.reset();
    std::filesystem::remove_all(data);
}

BENCHMARK(BoardFrameDuringAMove)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
