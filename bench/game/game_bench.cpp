// dunmarrow-bench: the figures of the whole game in one run, at the reference size (720x1280) on
// whatever GL ES 3 the offscreen driver gives (the software rasteriser on a machine without a GPU).
//   Launch        from making the engine to the first drawn frame, and until every level is loaded
//   BoardLogic    a frame of game logic while a rope end is carried across a four-rope board
//   Draw/...      a drawn frame (the draw alone, waited for) of the board, the map and the result
//                 page, and a bare frame (a clear and one full-screen picture) to set them against
//   Memory        resident memory once every screen has been shown (DUNMARROW_BENCH_SMAPS=<file>
//                 copies the memory map, mapping by mapping, to that file at that moment)
// A summary with the goals follows Google Benchmark's table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/canvas/ui_system.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "game/boot/boot.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/ped.h"
#include "game/ui/ui_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kSize{720, 1280};
// The clock advances by this fixed step, however long a frame really takes, so game time is the
// same on a slow machine.
constexpr double kFrame = 1.0 / 90;  // s
constexpr int kLevel = 4;            // a four-rope board
// One second of game time at 90 frames a second.
constexpr int kSettleFrames = 90;

// Goals.
constexpr double kDrawOverBare = 6;
constexpr int kDrawCalls = 60;
constexpr double kLaunchSeconds = 0.5;
// Added to the measured launch time, not a limit counted from zero.
constexpr double kLevelsAfterLaunch = 0.1;
constexpr double kResidentMegabytes = 250;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Finds the line that starts with the field and turns its kB into MB: "VmRSS:   204800 kB" gives
// 200. std::stod skips the blanks and stops at the unit. The result is 0 when the file or the
// field isn't there.
double ResidentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024;
    }
    return 0;
}

// With DUNMARROW_BENCH_SMAPS set to a file name, the process's memory map by mapping (with what each
// mapping holds resident) is copied there where resident memory is read, to see where it goes.
void KeepMemoryMap() {
    const char* file = std::getenv("DUNMARROW_BENCH_SMAPS");
    if (file == nullptr) return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(file);
    out << in.rdbuf();
}

struct Figure {
    double microseconds = 0;
    int drawCalls = 0;
};
// Keyed by the names the benchmarks pass to Keep, which main looks up again for the summary, so
// the two must match. The library may call a benchmark several times while it settles the number
// of iterations; the last call's figure stays.
std::map<std::string, Figure> g_figures;

// The running game with its host and data folder. Construction is itself the launch measurement,
// and the benchmarks then drive the same game from screen to screen.
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "dunmarrow-bench";
    std::unique_ptr<marrow::HeadlessHost> host;
    std::unique_ptr<Morvane::Boot> game;
    marrow::Engine* engine = nullptr;  // the game's
    double firstFrame = 0, levelsLoaded = 0;

    Game() {
        // Clears what an interrupted run may have left, so the launch starts from an empty data
        // folder, and does so before the timing begins.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const auto start = Clock::now();
        marrow::HeadlessHost::Options options;
        options.size = kSize;
        host = std::make_unique<marrow::HeadlessHost>(options);
        marrow::Screen::SetSize(kSize.x, kSize.y);
        // The desktop program's configuration: its handlers, its ad simulation.
        game = std::make_unique<Morvane::Boot>(host->clock(), Morvane::BootSettings{.dataDirectory = data});
        engine = &game->engine();
        // One step and one finished draw make up the first frame.
        Step();
        Draw();
        firstFrame = Seconds(start);
        Morvane::GameConfigMgr* config = Morvane::GameConfigMgr::Instance();
        // Frames go on until both level lists have reached their configured counts. The time is
        // taken from the same start, so it includes the launch.
        while (config->LeveDatas.size() < static_cast<std::size_t>(config->config.LEVEL_COUNT) ||
               config->LeveDatasChallenge.size() <
                   static_cast<std::size_t>(config->config.LEVEL_COUNT_CHALLENGE)) {
            Step();
            Draw();
        }
        levelsLoaded = Seconds(start);
    }
    ~Game() {
        // The engine belongs to the game and the game runs on the host's clock, so they are let go
        // in this order. The folder goes last, along with anything written while closing.
        engine = nullptr;
        game.reset();
        host.reset();
        std::filesystem::remove_all(data);
    }

    void Step() {
        host->clock().Advance(kFrame);
        engine->Step();
    }
    // Finish waits for the rendering to be done, so a timing around this covers the drawing itself
    // and not just the handing over of commands.
    void Draw() {
        host->Draw();
        host->renderer()->Finish();
    }
    template <class F>
    bool StepUntil(F condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // A BattleMgr can exist before its ropes do; until it has some, this returns null, as if there
    // were no board.
    Morvane::BattleMgr* Board() const {
        Morvane::BattleMgr* board = engine->FindFirst<Morvane::BattleMgr>();
        return board != nullptr && !board->ropeInfos.empty() ? board : nullptr;
    }
    bool LoadBoard() {
        Messenger::Broadcast(Morvane::GameEvent::LOAD_LEVEL, kLevel, 0);
        // 1800 frames are 20 seconds of game time, the most a level may take to appear.
        if (!StepUntil([&] { return engine->activeScene().name() != "Map" && Board() != nullptr; }, 1800))
            return false;
        // START_LEVEL is sent only to a board still in its Init state; one that is already past it
        // is left as it is.
        if (Morvane::BlackBoard::BattleStateNow == Morvane::BattleState::Init)
            Messenger::Broadcast(Morvane::GameEvent::START_LEVEL);
        for (int i = 0; i < kSettleFrames; ++i) Step();
        return true;
    }
    bool LoadMap() {
        Messenger::Broadcast(Morvane::GameEvent::LOAD_MAP, true);
        const bool loaded = StepUntil([&] { return engine->activeScene().name() == "Map"; }, 1800);
        // The frames to settle are run even when the map didn't appear; the caller learns of that
        // from the result.
        for (int i = 0; i < kSettleFrames; ++i) Step();
        return loaded;
    }
    // Moves the rope end of one peg to the free one and back, by automatic moves.
    void KeepMoving(int& from, int& to) {
        // Called before every frame, but does nothing while the last automatic move is still under
        // way.
        if (Morvane::BlackBoard::IsAutoTouch) return;
        Morvane::BattleMgr* board = Board();
        if (board == nullptr) return;
        // A negative value means the free peg hasn't been looked for yet. Hidden pegs don't count,
        // and the last free one found is taken.
        if (to < 0) {
            for (std::size_t p = 0; p < board->endPeds.size(); ++p)
                if (board->endPeds[p]->IsEmpty() && !board->endPeds[p]->isHide) to = static_cast<int>(p);
            if (to < 0) return;
        }
        Messenger::Broadcast(Morvane::GameEvent::AUTO_MOVE_PED,
                             board->endPeds[static_cast<std::size_t>(from)].get(),
                             board->endPeds[static_cast<std::size_t>(to)].get());
        // The next call goes the other way: with the free peg at 4, the first move is 0 to 4 and
        // the second 4 to 0. The caller holds both numbers between frames.
        std::swap(from, to);
    }
};

// Made once in main and shared by the benchmarks, which each load the screen they need. Draw/Bare
// releases it.
std::unique_ptr<Game> g_game;

// Stores the mean time of an iteration: 0.9 s over 300 iterations is 3000 us.
void Keep(benchmark::State& state, const std::string& name, double seconds, int drawCalls) {
    const double us = 1e6 * seconds / static_cast<double>(state.iterations());
    g_figures[name] = {us, drawCalls};
    state.counters["drawCalls"] = drawCalls;
}

void BoardLogic(benchmark::State& state) {
    if (!g_game->LoadBoard()) return state.SkipWithError("no board");
    int from = 0, to = -1;
    double total = 0;
    for (auto _ : state) {
        // Starting a move is outside the timed span; only the step that follows is measured.
        g_game->KeepMoving(from, to);
        const auto start = Clock::now();
        g_game->Step();
        const double spent = Seconds(start);
        total += spent;
        state.SetIterationTime(spent);
    }
    Keep(state, "board logic", total, 0);
}

// Draws the screen as it stands, the game stepping between frames (the step is not timed).
void DrawScreen(benchmark::State& state, const std::string& name) {
    // The name does two jobs: it is the key of the figure, and "board" also keeps a rope moving.
    double total = 0;
    int from = 0, to = -1;
    for (auto _ : state) {
        if (name == "board") g_game->KeepMoving(from, to);
        g_game->Step();
        const auto start = Clock::now();
        g_game->Draw();
        const double spent = Seconds(start);
        total += spent;
        state.SetIterationTime(spent);
    }
    // The draw calls are read once, after the loop, and aren't averaged like the time.
    Keep(state, name, total, g_game->host->renderer()->stats().drawCalls);
}

void DrawBoard(benchmark::State& state) {
    if (!g_game->LoadBoard()) return state.SkipWithError("no board");
    DrawScreen(state, "board");
}

void DrawResult(benchmark::State& state) {
    if (!g_game->LoadBoard()) return state.SkipWithError("no board");
    // No level is won here, so the result is filled in by hand before the page opens.
    Morvane::BlackBoard::SettleStars = 3;
    Morvane::BlackBoard::GoldInLevel = 60;
    Morvane::UIMgr::Instance()->OpenWindow(Morvane::UIPageId::Settlement);
    for (int i = 0; i < kSettleFrames; ++i) g_game->Step();
    DrawScreen(state, "result page");
    // Closed again so that the page doesn't stay open for the benchmark that follows.
    Morvane::UIMgr::Instance()->Close(Morvane::UIPageId::Settlement);
}

void DrawMap(benchmark::State& state) {
    if (!g_game->LoadMap()) return state.SkipWithError("no map");
    DrawScreen(state, "map");
}

// A clear and one full-screen picture, in a host of its own with nothing else to draw.
void DrawBare(benchmark::State& state) {
    marrow::HeadlessHost::Options options;
    options.size = kSize;
    marrow::HeadlessHost host(options);
    marrow::Engine engine(host.clock(), 1, marrow::Assets(std::vector<std::filesystem::path>{}));
    engine.NewScene("bare");
    marrow::Object& o = engine.activeScene().CreateObject("camera");
    o.SetTag("MainCamera");
    o.Add<marrow::Camera>();
    marrow::Texture picture(kSize.x, kSize.y);
    // One texel for each screen pixel, with red rising along x and green along y.
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x) picture.SetPixel(x, y, {x / 720.0f, y / 1280.0f, 0.5f, 1});
    marrow::CanvasDrawList list;
    const marrow::UiVertex v[4] = {{{0, 0}, {0, 0}, glm::vec4(1)},
                                   {{kSize.x, 0}, {1, 0}, glm::vec4(1)},
                                   {{kSize.x, kSize.y}, {1, 1}, glm::vec4(1)},
                                   {{0, kSize.y}, {0, 1}, glm::vec4(1)}};
    // Two triangles that share the diagonal from corner 0 to corner 2, written out as six
    // vertices, which is the count the command gives.
    for (int i : {0, 1, 2, 0, 2, 3}) list.vertices.push_back(v[i]);
    marrow::UiCommand command;
    command.texture = &picture;
    command.count = 6;
    list.commands.push_back(command);
    marrow::CanvasLists::Add(&list);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        host.Draw();
        host.renderer()->Finish();
        const double spent = Seconds(start);
        total += spent;
        state.SetIterationTime(spent);
    }
    // The list was added by address and is a local, as is the picture it points to, so it is taken
    // out before they go.
    marrow::CanvasLists::Remove(&list);
    Keep(state, "bare", total, host.renderer()->stats().drawCalls);
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

}  // namespace

// Launches the game once, before any benchmark, so the launch figures are there whichever
// benchmarks a filter picks. The summary is printed when all have run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    g_game = std::make_unique<Game>();
    const double launch = g_game->firstFrame, levels = g_game->levelsLoaded;

    auto add = [](const char* name, void (*f)(benchmark::State&)) {
        // Manual time makes the library count only what the benchmarks hand to SetIterationTime,
        // so the untimed steps between draws are left out.
        benchmark::RegisterBenchmark(name, f)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2);
    };
    add("BoardLogic", BoardLogic);
    add("Draw/Board", DrawBoard);
    add("Draw/ResultPage", DrawResult);
    add("Draw/Map", DrawMap);
    double resident = 0, peak = 0;
    // Registered directly because add takes a plain function pointer and this lambda captures. It
    // is registered last, so the screens have been shown by the time it reads the memory.
    benchmark::RegisterBenchmark("Draw/Bare",
                                 [&](benchmark::State& state) {
                                     // Only the first call finds the game: it reads the memory
                                     // while everything is still loaded, then releases the game so
                                     // the bare frame is drawn without it. Later calls go straight
                                     // to the drawing.
                                     if (g_game) {
                                         resident = ResidentMegabytes("VmRSS:");
                                         peak = ResidentMegabytes("VmHWM:");
                                         KeepMemoryMap();
                                         g_game.reset();
                                     }
                                     DrawBare(state);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(2);
    benchmark::RunSpecifiedBenchmarks();
    // Still 0 when a filter left out Draw/Bare, so memory is read here, before the game is
    // released.
    if (resident == 0) {
        resident = ResidentMegabytes("VmRSS:");
        peak = ResidentMegabytes("VmHWM:");
    }
    g_game.reset();

    std::printf("\n%-28s %10s %10s %s\n", "figure", "value", "goal", "");
    std::printf("%-28s %8.3f s %8.3f s %s\n", "launch to first frame", launch, kLaunchSeconds,
                Verdict(launch < kLaunchSeconds));
    // The goal moves with the launch: a first frame at 0.400 s allows 0.500 s for the levels.
    std::printf("%-28s %8.3f s %8.3f s %s\n", "every level loaded", levels, launch + kLevelsAfterLaunch,
                Verdict(levels <= launch + kLevelsAfterLaunch));
    // count is asked first because operator[] would add an empty figure for a benchmark that
    // didn't run.
    if (g_figures.count("board logic"))
        std::printf("%-28s %7.0f us %10s\n", "board logic frame", g_figures["board logic"].microseconds, "");
    // 0 means there is no bare frame to compare with; the screens below are then passed over,
    // which also avoids dividing by it.
    const double bare = g_figures.count("bare") ? g_figures["bare"].microseconds : 0;
    if (bare > 0)
        std::printf("%-28s %7.0f us %10s %d draw calls\n", "bare frame", bare, "",
                    g_figures["bare"].drawCalls);
    for (const char* screen : {"board", "map", "result page"}) {
        if (!g_figures.count(screen) || bare <= 0) continue;
        const Figure& f = g_figures[screen];
        // A screen at 12000 us against a bare frame of 3000 us is 4x, within the goal of 6x.
        const double ratio = f.microseconds / bare;
        std::printf("%-28s %7.0f us %5.1fx bare (goal %.0fx) %s, %d draw calls (goal < %d) %s\n",
                    (std::string("drawn frame: ") + screen).c_str(), f.microseconds, ratio, kDrawOverBare,
                    Verdict(ratio <= kDrawOverBare), f.drawCalls, kDrawCalls,
                    Verdict(f.drawCalls < kDrawCalls));
    }
    std::printf("%-28s %7.0f MB %7.0f MB %s (peak %.0f MB)\n", "resident memory", resident,
                kResidentMegabytes, Verdict(resident < kResidentMegabytes), peak);
    // A missed goal shows in the table only; the exit status stays 0.
    return 0;
}
