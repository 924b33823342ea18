/*
 * Runs the rope components inside a whole engine on a clock moved by hand. The fixture hangs a
 * rope between two objects; the tests then move, destroy or disable what it depends on, let time
 * pass with RunFor, and read the result from the component or its solver.
 */
#include <gtest/gtest.h>

#include "engine/rope/register_rope_components.h"
#include "engine/rope/rope_collider_component.h"
#include "engine/rope/rope_component.h"
#include "engine/rope/rope_solver_component.h"
#include "engine/scene/engine.h"
#include "rope_test_util.h"
#include "support/test_engine.h"

namespace marrow {
namespace {

// A board object with the solver, a post and a rope end, and a rope hung between them.
class RopeScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRopeComponents();
        Scene& scene = engine.activeScene();
        board = &scene.CreateObject("board");
        solver = &board->Add<RopeSolverComponent>();
        post = &board->CreateChild("post");
        post->transform().SetPosition({-1, 1.2f, 0});
        end = &board->CreateChild("end");
        end->transform().SetPosition({1.3f, 0.1f, 0});
        Object& ropeObject = board->CreateChild("rope");
        rope = &ropeObject.Add<RopeComponent>();
        rope->stretchingScale = 1.02f;
        rope->SetBlueprint(test::StraightRope({-1, 1.2f, 0}, {1.3f, 0.1f, 0}, 1));
        // Particle 0 lies at the path's last point, so it belongs to the end object and the last
        // particle to the post. Swapped, the pins would drag each end across to the other side.
        rope->PinTo(0, *end);
        rope->PinTo(rope->blueprint().count() - 1, *post);
    }

    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 90) {
            // The clock moves only here, and before the step, so that each frame sees 1/90 s pass.
            clock.seconds += 1.0 / 90;
            engine.Step();
        }
    }

    // Declared before the engine, which is constructed with it and must be destroyed first.
    testing::ManualClock clock;
    Engine engine{clock, 1, Assets()};
    Object* board = nullptr;
    Object* post = nullptr;
    Object* end = nullptr;
    RopeSolverComponent* solver = nullptr;
    RopeComponent* rope = nullptr;
};

TEST_F(RopeScene, ComponentsAreRegisteredByName) {
    for (const char* name : {"marrow.RopeSolver", "marrow.Rope", "marrow.RopeCollider"})
        EXPECT_NE(Registry::Find(name), nullptr) << name;
}

TEST_F(RopeScene, LateSystemStepsTheRopeAfterItsPinnedObjects) {
    ASSERT_TRUE(rope->loaded());
    RunFor(2);
    // The rope must be asleep before the end moves, so the checks below also show that moving a
    // pinned object wakes it.
    EXPECT_TRUE(solver->solver().IsSleeping(rope->rope()));
    end->transform().SetPosition({1.3f, 0.9f, 0.38f});
    RunFor(1);
    EXPECT_NEAR(glm::length(rope->Positions().front() - glm::vec3(1.3f, 0.9f, 0.38f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(rope->Positions().back() - glm::vec3(-1, 1.2f, 0)), 0, 1e-4f);
    // The tube follows the particles: 3 levels of smoothing, 8 sides.
    EXPECT_GT(rope->mesh().positions.size(), rope->Positions().size() * 8 * 4);
    EXPECT_GT(rope->mesh().indices.size(), 0u);
}

TEST_F(RopeScene, PausedGameHoldsRopesStill) {
    RunFor(0.1f);
    const glm::vec3 before = rope->Positions()[10];
    // The clock still advances in RunFor, but scaled time does not, so even a moved pin must leave
    // the particles exactly where they were.
    engine.SetTimeScale(0);
    end->transform().SetPosition({1.3f, 0.9f, 0.38f});
    RunFor(0.5f);
    EXPECT_EQ(rope->Positions()[10], before);
}

TEST_F(RopeScene, RopeLetsGoOfADestroyedObjectAndLeavesWithItsComponent) {
    RunFor(0.5f);
    EXPECT_EQ(rope->pinCount(), 2);
    Object::Destroy(end);
    RunFor(1);
    EXPECT_EQ(rope->pinCount(), 1);
    EXPECT_LT(rope->Positions().front().y, -0.5f);  // the free end swings down below the post
    // Kept from before disabling, to ask the solver about the rope it held until then.
    const RopeId id = rope->rope();
    rope->SetEnabled(false);
    EXPECT_FALSE(solver->solver().Contains(id));
    EXPECT_TRUE(rope->Positions().empty());
    rope->SetEnabled(true);
    EXPECT_TRUE(rope->loaded());
    // Enabling loads the rope again with the surviving pin only; the one to the destroyed object
    // does not return.
    EXPECT_EQ(rope->pinCount(), 1);
}

TEST_F(RopeScene, ColliderOfAnotherPhaseStopsTheRope) {
    rope->SetStretchingScale(1.3f);
    RunFor(3);
    // The centre is taken from a rope at rest, so later distances measure the knob's effect and
    // not leftover swinging.
    ASSERT_TRUE(solver->solver().IsSleeping(rope->rope()));
    // A knob right where the slack rope hangs: of the rope's own phase it lets the rope be.
    const glm::vec3 centre = rope->Positions()[rope->Positions().size() / 2];
    Object& knob = board->CreateChild("knob");
    knob.transform().SetPosition(centre);
    auto& collider = knob.Add<RopeColliderComponent>();
    collider.radius = 0.2f;
    // Phase 1 is the one the fixture's blueprint was given.
    collider.SetPhase(1);
    auto nearest = [&] {
        float d = 1e9f;
        for (glm::vec3 p : rope->Positions()) d = std::min(d, glm::length(p - centre));
        return d;
    };
    RunFor(1);
    EXPECT_LT(nearest(), 0.05f);
    // Of another phase it pushes the rope out of its way.
    collider.SetPhase(2);
    RunFor(1);
    // The middle particle began at the knob's centre, so a distance beyond 0.25 means the whole
    // rope was pushed clear of the 0.2 radius.
    EXPECT_GT(nearest(), 0.2f + 0.05f);
}

}  // namespace
}  // namespace marrow
