// The cost of the ropes on a four-rope board, in microseconds per fixed step of 1/90 s.
//
//   Move: rope ends carried from peg to peg with the game's timings, the same sixteen moves as
//         the capsule-chain yardstick makes (each to the peg left free by the move before).
//   Rest: the board after the moves, asleep.
//   Tube: the four tube meshes rebuilt for drawing (3 levels of smoothing, 8 sides).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/rope/rope_path_smoother.h"
#include "engine/rope/rope_tube_mesh.h"
#include "tools/ropes/tangle_rig.h"

namespace {

constexpr int kMoves[] = {1, 3, 0, 2, 4, 1, 3, 0, 3, 1, 4, 2, 0, 3, 1, 4};

void Move(benchmark::State& state) {
    Morvane::TangleRigSettings settings;
    settings.longRopes = state.range(0) != 0;
    Morvane::TangleRig rig(settings);
    rig.Settle(1);
    int empty = 4, next = 0;
    double seconds = 0;
    long long steps = 0;
    for (auto _ : state) {
        const double before = rig.solverSeconds();
        const long long stepsBefore = rig.fixedSteps();
        const int from = kMoves[next];
        next = (next + 1) % 16;
        rig.Move(from, empty);
        empty = from;
        const double spent = rig.solverSeconds() - before;
        state.SetIterationTime(spent);
        seconds += spent;
        steps += rig.fixedSteps() - stepsBefore;
    }
    state.counters["us_per_step"] = 1e6 * seconds / static_cast<double>(steps);
}
BENCHMARK(Move)->Arg(0)->Arg(1)->ArgName("long")->UseManualTime()->Unit(benchmark::kMicrosecond);

void Rest(benchmark::State& state) {
    Morvane::TangleRig rig({});
    for (int i = 0; i < 4; ++i) rig.Move(kMoves[i], i == 0 ? 4 : kMoves[i - 1]);
    rig.Settle(2);
    for (auto _ : state) rig.solver().StepFixed();
    state.counters["awake"] = rig.solver().awakeRopes();
}
BENCHMARK(Rest)->Unit(benchmark::kMicrosecond);

void Tube(benchmark::State& state) {
    Morvane::TangleRig rig({});
    rig.Move(0, 4);
    const marrow::RopeSection section = marrow::RopeSection::Circle(8);
    std::vector<glm::vec3> smooth, scratch;
    marrow::RopeTubeMesh mesh;
    marrow::RopeTubeSettings tube;
    tube.outlineWidth = 0.01f;
    for (auto _ : state) {
        for (int r = 0; r < Morvane::TangleRig::kRopes; ++r) {
            const auto line = marrow::SmoothRopePath(rig.solver().Positions(rig.rope(r)), 3, smooth, scratch);
            marrow::BuildRopeTube(line, {}, {}, section, tube, mesh);
            benchmark::DoNotOptimize(mesh.positions.data());
        }
    }
}
BENCHMARK(Tube)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
