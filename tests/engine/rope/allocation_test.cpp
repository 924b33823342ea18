// Stepping the solver allocates nothing once it has warmed up. Every allocation of this program
// is counted by a replaced global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/rope/rope_path_smoother.h"
#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_tube_mesh.h"
#include "rope_test_util.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace marrow {
namespace {

TEST(RopeAllocation, SteppingFourCrossingRopesAllocatesNothingAfterWarmUp) {
    RopeSolver solver;
    std::vector<PinId> ends;
    std::vector<RopeId> ropes;
    for (int r = 0; r < 4; ++r) {
        const glm::vec3 post{-1, 1.2f, (r - 1.5f) * 0.38f}, end{1.3f, 0.1f, (r - 2) * 0.38f};
        const RopeBlueprint blueprint = test::StraightRope(post, end, r + 1);
        const RopeId rope = solver.AddRope(blueprint);
        ropes.push_back(rope);
        ends.push_back(solver.AddPin(rope, {.particle = 0, .targetPosition = end}));
        solver.AddPin(rope, {.particle = blueprint.count() - 1, .targetPosition = post});
    }
    std::vector<glm::vec3> smooth, scratch;
    RopeTubeMesh mesh;
    const RopeSection section = RopeSection::Circle(8);
    // One rope end lifted, carried across the others and back, twice: the first pass warms up.
    auto carry = [&] {
        for (int i = 0; i < 240; ++i) {
            const float t = i < 120 ? static_cast<float>(i) / 120 : static_cast<float>(240 - i) / 120;
            solver.SetPinTarget(ends[0], {1.3f, 0.1f + 0.8f * std::sin(3.14159f * t), -0.76f + 1.9f * t});
            solver.Step(1.0f / 90);
            SmoothRopePath(solver.Positions(ropes[0]), 3, smooth, scratch);
            BuildRopeTube(smooth, {}, {}, section, {}, mesh);
        }
        for (int i = 0; i < 60; ++i) solver.Step(1.0f / 60);
    };
    carry();
    const long before = g_allocations;
    carry();
    EXPECT_EQ(g_allocations - before, 0);
}

}  // namespace
}  // namespace marrow
