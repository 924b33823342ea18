#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/rope/rope_length_cursor.h"
#include "engine/rope/rope_solver.h"
#include "rope_test_util.h"

namespace marrow {
namespace {

constexpr float kStep = 1.0f / 90;

// A rope hung between two hard pins, numbered from `end` (particle 0) to `start`.
struct Hung {
    RopeId rope;
    PinId endPin, startPin;
};

Hung Hang(RopeSolver& solver, glm::vec3 start, glm::vec3 end, int phase = 1, RopeOptions options = {}) {
    const RopeBlueprint blueprint = test::StraightRope(start, end, phase);
    const RopeId rope = solver.AddRope(blueprint, options);
    const PinId endPin = solver.AddPin(rope, {.particle = 0, .targetPosition = end});
    const PinId startPin = solver.AddPin(rope, {.particle = blueprint.count() - 1, .targetPosition = start});
    return {rope, endPin, startPin};
}

void RunFor(RopeSolver& solver, float seconds) {
    for (float t = 0; t < seconds; t += kStep) solver.Step(kStep);
}

float Lowest(std::span<const glm::vec3> points) {
    float y = points[0].y;
    for (glm::vec3 p : points) y = std::min(y, p.y);
    return y;
}

TEST(RopeSolver, HangingRopeSettlesSleepsAndWakesWhenItsPinMoves) {
    RopeSolver solver;
    const Hung hung = Hang(solver, {-1, 1.2f, 0}, {1.3f, 0.1f, 0}, 1, {.stretchingScale = 1.2f});
    RunFor(solver, 2);
    ASSERT_TRUE(solver.IsSleeping(hung.rope));
    const std::vector<glm::vec3> rest(solver.Positions(hung.rope).begin(), solver.Positions(hung.rope).end());
    // A slack rope sags below its lower end.
    EXPECT_LT(Lowest(rest), 0.1f - 0.1f);
    RunFor(solver, 1);
    // Asleep: not one bit moves.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), solver.Positions(hung.rope).begin()));
    EXPECT_EQ(solver.awakeRopes(), 0);

    solver.SetPinTarget(hung.endPin, {1.3f, 0.9f, 0.38f});
    solver.Step(kStep);
    EXPECT_FALSE(solver.IsSleeping(hung.rope));
    RunFor(solver, 2);
    const glm::vec3 end = solver.Position(hung.rope, 0);
    EXPECT_NEAR(glm::length(end - glm::vec3(1.3f, 0.9f, 0.38f)), 0, 1e-5f);
    EXPECT_TRUE(solver.IsSleeping(hung.rope));
}

TEST(RopeSolver, RunsFixedStepsWhateverTheFrameRate) {
    for (float fps : {20.0f, 30.0f, 60.0f, 90.0f, 144.0f}) {
        RopeSolver solver;
        Hang(solver, {-1, 1.2f, 0}, {1.3f, 0.1f, 0});
        int steps = 0;
        const int frames = static_cast<int>(std::lround(3 * fps));
        for (int i = 0; i < frames; ++i) steps += solver.Step(1 / fps);
        EXPECT_NEAR(steps, 270, 1) << fps << " fps";
    }
}

struct CrossingCase {
    int upperPhase, lowerPhase;
    bool held;
};

class RopeCrossing : public testing::TestWithParam<CrossingCase> {};

TEST_P(RopeCrossing, RopesOfDifferentPhasesNeverPass) {
    const CrossingCase c = GetParam();
    RopeSolver solver;
    // A taut rope across the board, and a slack one above it across the other way, dropped on it.
    const Hung lower = Hang(solver, {0, 0, -1}, {0, 0, 1}, c.lowerPhase, {.stretchingScale = 1});
    const Hung upper = Hang(solver, {-1, 0.3f, 0}, {1, 0.3f, 0}, c.upperPhase, {.stretchingScale = 1.3f});
    float closest = 1e9f;
    for (int i = 0; i < 180; ++i) {
        solver.Step(kStep);
        for (glm::vec3 p : solver.Positions(upper.rope)) {
            for (glm::vec3 q : solver.Positions(lower.rope)) closest = std::min(closest, glm::length(p - q));
        }
    }
    // The middle of the upper rope rests on the lower one, or falls through it.
    const auto up = solver.Positions(upper.rope);
    const auto low = solver.Positions(lower.rope);
    const float above = up[up.size() / 2].y - low[low.size() / 2].y;
    if (c.held) {
        EXPECT_GT(above, 0.06f);
        EXPECT_GT(closest, 2 * 0.06f - 0.02f);
    } else {
        EXPECT_LT(above, -0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, RopeCrossing,
                         testing::Values(CrossingCase{1, 2, true}, CrossingCase{2, 1, true},
                                         CrossingCase{3, 3, false}));

// Height of `rope` (running along X) where `other` crosses it seen from above, minus the other's
// height there; NaN when they do not cross.
float HeightAbove(std::span<const glm::vec3> rope, std::span<const glm::vec3> other) {
    auto at = [](std::span<const glm::vec3> r, float x) {
        for (std::size_t i = 0; i + 1 < r.size(); ++i) {
            if ((r[i].x - x) * (r[i + 1].x - x) <= 0 && r[i].x != r[i + 1].x)
                return r[i] + (r[i + 1] - r[i]) * ((x - r[i].x) / (r[i + 1].x - r[i].x));
        }
        return glm::vec3(NAN);
    };
    for (std::size_t i = 0; i + 1 < other.size(); ++i) {
        const glm::vec3 a = at(rope, other[i].x), b = at(rope, other[i + 1].x);
        if ((a.z - other[i].z) * (b.z - other[i + 1].z) <= 0) return a.y - other[i].y;
    }
    return NAN;
}

TEST(RopeSolver, FastPinDragsARopeUnderAnotherWithoutPassing) {
    RopeSolver solver;
    const Hung still = Hang(solver, {-1, 1.2f, 0}, {1.3f, 0.1f, 0}, 1);
    const Hung moving = Hang(solver, {-1, 1.2f, 0.38f}, {1.3f, 0.1f, 0.38f}, 2);
    RunFor(solver, 0.5f);
    // Carry the second rope's end below the first rope's end and across it at 5 units/s, then
    // back: the first rope must stay on top wherever they cross, which only the contacts ensure.
    glm::vec3 end{1.3f, -0.3f, 0.38f};
    for (float z : {-0.6f, 0.38f}) {
        while (std::abs(end.z - z) > 1e-4f) {
            end.z += std::clamp(z - end.z, -5 * kStep, 5 * kStep);
            solver.SetPinTarget(moving.endPin, end);
            solver.Step(kStep);
            const float above = HeightAbove(solver.Positions(still.rope), solver.Positions(moving.rope));
            if (!std::isnan(above)) {
                ASSERT_GT(above, 0.1f) << "at z " << end.z;
            }
        }
    }
    solver.SetPinTarget(moving.endPin, {1.3f, 0.1f, 0.38f});
    RunFor(solver, 1);
    // Both ropes hang in their own vertical planes again.
    for (glm::vec3 p : solver.Positions(still.rope)) EXPECT_NEAR(p.z, 0, 0.02f);
    for (glm::vec3 p : solver.Positions(moving.rope)) EXPECT_NEAR(p.z, 0.38f, 0.02f);
}

TEST(RopeSolver, LengthCursorShrinksAndGrowsAtTheFirstParticle) {
    RopeSolver solver;
    const Hung hung = Hang(solver, {-1, 1.2f, 0}, {1.3f, 0.1f, 0});
    solver.RemovePin(hung.endPin);  // released: only the post holds it
    RopeLengthCursor cursor(solver, hung.rope);
    const float full = cursor.RestLength();
    const int particles = solver.ActiveCount(hung.rope);
    const glm::vec3 post = solver.Position(hung.rope, solver.LastParticle(hung.rope));
    // Shrinking at 4 units/s for 0.3 s takes 1.2 units and the particles they held.
    for (int i = 0; i < 27; ++i) {
        cursor.MoveToward(0, kStep);
        solver.Step(kStep);
    }
    EXPECT_NEAR(cursor.RestLength(), full - 1.2f, 1e-3f);
    EXPECT_LT(solver.ActiveCount(hung.rope), particles - 13);
    EXPECT_GT(solver.FirstParticle(hung.rope), 13);
    // The post's particle stays where it was pinned.
    EXPECT_EQ(solver.Position(hung.rope, solver.LastParticle(hung.rope)), post);
    // Down to nothing: two particles and a rest length of zero remain.
    cursor.ChangeLength(0);
    EXPECT_EQ(solver.ActiveCount(hung.rope), 2);
    EXPECT_NEAR(cursor.RestLength(), 0, 1e-5f);
    // And back out to the full length, particle by particle.
    cursor.ChangeLength(full);
    EXPECT_NEAR(cursor.RestLength(), full, 1e-3f);
    EXPECT_EQ(solver.ActiveCount(hung.rope), particles);
}

TEST(RopeSolver, CursorGrowsIntoThePoolPastTheBlueprint) {
    RopeSolver solver;
    RopeBlueprint blueprint = test::StraightRope({0, 0, 0}, {0.8f, 0, 0});
    blueprint.pooledParticles = 40;
    const RopeId rope = solver.AddRope(blueprint);
    solver.SetRestLength(rope, 2.0f);
    EXPECT_NEAR(solver.RestLength(rope), 2.0f, 1e-4f);
    EXPECT_EQ(solver.FirstParticle(rope), -15);  // 0.8 + 15 x 0.08 = 2.0
    solver.SetRestLength(rope, 100);
    EXPECT_NEAR(solver.RestLength(rope), solver.MaxRestLength(rope), 1e-3f);
    EXPECT_EQ(solver.ActiveCount(rope), 40);
}

struct PinCase {
    float threshold;
    bool holds;
};

class PinBreak : public testing::TestWithParam<PinCase> {};

TEST_P(PinBreak, PinLetsGoWhenPulledHarderThanItsThreshold) {
    RopeSolver solver;
    const RopeBlueprint blueprint = test::StraightRope({0, 1, 0}, {2, 1, 0});
    const RopeId rope = solver.AddRope(blueprint);
    // The rope hangs by its end from a pin that may break; its post end is held for good.
    const PinId end = solver.AddPin(
        rope, {.particle = 0, .breakThreshold = GetParam().threshold, .targetPosition = {2, 1, 0}});
    solver.AddPin(rope, {.particle = blueprint.count() - 1, .targetPosition = {0, 1, 0}});
    RunFor(solver, 1);
    EXPECT_EQ(solver.Contains(end), GetParam().holds);
    EXPECT_EQ(solver.Position(rope, 0).y > 0.9f, GetParam().holds);
}

// The rope weighs 26 x 0.1 = 2.6 mass units under gravity 40: about 50 on each end.
INSTANTIATE_TEST_SUITE_P(Thresholds, PinBreak,
                         testing::Values(PinCase{5, false}, PinCase{1000, true},
                                         PinCase{std::numeric_limits<float>::infinity(), true}));

TEST(RopeSolver, SofterPinsGiveMore) {
    float sag[2];
    const float compliance[2] = {1e-4f, 1e-2f};
    for (int i = 0; i < 2; ++i) {
        RopeSolver solver;
        const RopeBlueprint blueprint = test::StraightRope({0, 1, 0}, {2, 1, 0});
        const RopeId rope = solver.AddRope(blueprint);
        solver.AddPin(rope, {.particle = 0, .compliance = compliance[i], .targetPosition = {2, 1, 0}});
        solver.AddPin(rope, {.particle = blueprint.count() - 1, .targetPosition = {0, 1, 0}});
        RunFor(solver, 1.5f);
        sag[i] = 1 - solver.Position(rope, 0).y;
    }
    EXPECT_GT(sag[0], 0);
    EXPECT_GT(sag[1], 2 * sag[0]);
}

struct ColliderCase {
    RopeColliderShape shape;
    int colliderPhase;
    bool stops;
};

class RopeOnCollider : public testing::TestWithParam<ColliderCase> {};

TEST_P(RopeOnCollider, FallingRopeStopsOnShapesOfOtherPhases) {
    const ColliderCase c = GetParam();
    RopeSolver solver;
    const RopeBlueprint blueprint = test::StraightRope({-1, 1, 0}, {1, 1, 0}, 1);
    const RopeId rope = solver.AddRope(blueprint);
    RopeCollider collider{.shape = c.shape, .radius = 0.3f, .halfHeight = 0.5f, .phase = c.colliderPhase};
    if (c.shape == RopeColliderShape::Capsule)
        collider.rotation = glm::angleAxis(1.5708f, glm::vec3(1, 0, 0));
    solver.AddCollider(collider);
    RunFor(solver, 1);
    // The middle of the rope lies on the shape (top at 0.3) or fell past it.
    const float middle = solver.Positions(rope)[blueprint.count() / 2].y;
    if (c.stops) {
        EXPECT_NEAR(middle, 0.3f + 0.06f, 0.02f);
    } else {
        EXPECT_LT(middle, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RopeOnCollider,
                         testing::Values(ColliderCase{RopeColliderShape::Sphere, 0, true},
                                         ColliderCase{RopeColliderShape::Capsule, 2, true},
                                         ColliderCase{RopeColliderShape::Sphere, 1, false}));

TEST(RopeSolver, HalfSpaceHoldsEveryParticleAboveIt) {
    RopeSolver solver;
    const RopeId rope = solver.AddRope(test::StraightRope({-1, 1, 0}, {1, 1.5f, 0.3f}));
    solver.AddCollider({.shape = RopeColliderShape::HalfSpace, .position = {0, -0.2f, 0}});
    RunFor(solver, 1.5f);
    for (glm::vec3 p : solver.Positions(rope)) EXPECT_NEAR(p.y, -0.2f + 0.06f, 0.01f);
    EXPECT_TRUE(solver.IsSleeping(rope));
}

TEST(RopeSolver, HandlesGoStaleWhenTheirRopeGoes) {
    RopeSolver solver;
    const Hung first = Hang(solver, {0, 1, 0}, {1, 1, 0});
    solver.RemoveRope(first.rope);
    EXPECT_FALSE(solver.Contains(first.rope));
    EXPECT_FALSE(solver.Contains(first.endPin));
    const Hung second = Hang(solver, {0, 1, 0}, {1, 1, 0});
    EXPECT_EQ(second.rope.index, first.rope.index);  // the slot is reused ...
    EXPECT_FALSE(solver.Contains(first.rope));       // ... but the old handle still does not fit
    EXPECT_THROW(solver.Positions(first.rope), std::invalid_argument);
}

}  // namespace
}  // namespace marrow
