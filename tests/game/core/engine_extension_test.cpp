/*
 * Checks the helpers in three settings: colour conversion needs no engine, transform and component
 * helpers use a bare scene, and animator and event waits use a fixture with a playing controller.
 * The last group depends on frames being stepped, since states advance and suspended routines
 * resume only when the engine runs. Statics are reset around it because its listener sits in the
 * shared Messenger.
 */
#include "game/core/engine_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/animation/register_animation.h"
#include "game/core/destroy_self.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/register_core.h"
#include "game/core/statics.h"
#include "support/test_engine.h"

namespace {

using Morvane::EngineExtension;

TEST(EngineExtension, CmykReadsBackTheColourItWasTakenFrom) {
    const glm::vec4 colours[] = {{1, 0.77f, 0.19f, 1}, {0.24f, 0.61f, 1, 0.5f}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    for (const glm::vec4& colour : colours) {
        float c, m, y, k;
        EngineExtension::GetCMYK(colour, c, m, y, k);
        // CMYK carries no alpha, so it comes from the first argument: for the second colour 0.5 is
        // handed in through colour.w and must come out again.
        const glm::vec4 back = EngineExtension::FromCMYK(glm::vec4(0, 0, 0, colour.w), c, m, y, k);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], colour[i], 1e-6f) << i;
    }
    float c, m, y, k;
    // Black has k = 1, which makes the usual divisor 1 - k zero; c, m and y are expected to be 0
    // instead.
    EngineExtension::GetCMYK({0, 0, 0, 1}, c, m, y, k);  // black: no division by zero
    EXPECT_EQ(glm::vec4(c, m, y, k), glm::vec4(0, 0, 0, 1));
}

class EngineExtensionScene : public ::testing::Test {
protected:
    marrow::testing::TestEngine t;
};

TEST_F(EngineExtensionScene, LayersReachHiddenDescendantsAndWorldSettersKeepTheOtherAxes) {
    marrow::Object& root = t.engine->NewScene("level1").CreateObject("root");
    marrow::Object& hidden = root.CreateChild("hidden");
    hidden.SetActive(false);
    marrow::Object& deep = hidden.CreateChild("deep");
    // The layer has to pass through the inactive child to reach deep, two levels down.
    EngineExtension::SetLayerRecursively(root, 5);
    EXPECT_EQ(deep.layer(), 5);
    EXPECT_TRUE(EngineExtension::InScene(deep));

    root.transform().SetLocalPosition({10, 0, 0});
    root.transform().SetLocalScale({2, 2, 2});
    deep.transform().SetLocalPosition({1, 2, 3});
    EngineExtension::SetPositionZ(deep.transform(), -1);
    // The root sits at x 10 with scale 2, so local (1, 2, 3) lies at world (12, 4, 6); only z is
    // then replaced by -1.
    EXPECT_EQ(deep.transform().position(), glm::vec3(12, 4, -1));
    EngineExtension::AddLocalPositionX(deep.transform(), 1);
    // World z -1 under a scale of 2 is local -0.5, and x goes from 1 to 2 because this helper adds
    // in local space.
    EXPECT_EQ(deep.transform().localPosition(), glm::vec3(2, 2, -0.5f));
}

// By type and by registered type alike: the one there is found, a missing one is attached once.
TEST_F(EngineExtensionScene, GetOrAddComponentFindsOrAttachesOnce) {
    // Registration has to come before Find, which looks the type up by its registered name.
    Morvane::RegisterCoreComponents();
    marrow::Object& object = t.engine->NewScene("level1").CreateObject("holder");
    const marrow::TypeInfo* type = marrow::Registry::Find("Morvane.DestroySelf");
    ASSERT_NE(type, nullptr);
    marrow::Component& added = EngineExtension::GetOrAddComponent(object, *type);
    EXPECT_EQ(&EngineExtension::GetOrAddComponent(object, *type), &added);
    EXPECT_EQ(&EngineExtension::GetOrAddComponent<Morvane::DestroySelf>(object), &added);
    EXPECT_EQ(object.components().size(), 1u);
}

TEST_F(EngineExtensionScene, LookAt2DTurnsAboutTheVerticalOnly) {
    marrow::Object& peg = t.engine->activeScene().CreateObject("peg");
    EXPECT_FALSE(EngineExtension::InScene(peg));  // the unnamed start scene is no loaded scene
    peg.transform().SetPosition({1, 3, 1});
    // The second number of the 2D point is world z, not y: from (1, 3, 1) the point {1, 5} lies 4
    // units along +z, and the peg's height of 3 must not tilt it.
    EngineExtension::LookAt2D(peg.transform(), {1, 5});  // straight along +z on the ground
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(0, 0, 1)), 0, 1e-5f);
    EngineExtension::LookAt2D(peg.transform(), {4, 1});  // +x
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(1, 0, 0)), 0, 1e-5f);
    // The target matches the peg's own x and z, leaving a direction of zero length to turn
    // towards, so the +x facing has to stay.
    EngineExtension::LookAt2D(peg.transform(), {1, 1});  // right below it: unchanged
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(1, 0, 0)), 0, 1e-5f);
}

// Supplies an animator already in its "pop" state and records the names of the states it leaves.
class AnimatorHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        marrow::RegisterAnimationComponents();
        Morvane::RegisterCoreComponents();
        marrow::Object& o = t.engine->NewScene("level1").CreateObject("ctrl");
        animator = &o.Add<marrow::Animator>();
        animator->controller = &marrow::AnimationLibrary::Controller("anims/pop_ctrl");
        // The controller is assigned only after Add, so the object is switched off and on to
        // enable the animator afresh with the controller in place.
        o.SetActive(false);
        o.SetActive(true);
    }
    // The test leaves its listener registered with a pointer to this fixture, so the shared table
    // must be cleared before the fixture goes.
    void TearDown() override { Morvane::GameStatics::ResetAll(); }

public:
    // Public because a TEST_F body is a member of a derived class, and C++ does not let that class
    // form a pointer to a protected member through the base's name.
    void OnStateExitAnim(marrow::Animator* from, const marrow::AnimatorStateInfo& info) {
        exits.push_back(from == animator ? info.shortName : "another animator");
    }

protected:
    marrow::testing::TestEngine t{{EFFECT_FIXTURES}};
    marrow::Animator* animator = nullptr;
    std::vector<std::string> exits;
};

TEST_F(AnimatorHelpers, ALeftStateIsAnnouncedAndTheHelpersReadTheCurrentOne) {
    Messenger::AddListener(Morvane::GameEvent::ON_STATE_EXIT_ANIM,
                           Bind(static_cast<AnimatorHelpers*>(this), &AnimatorHelpers::OnStateExitAnim));
    EXPECT_TRUE(EngineExtension::IsName(*animator, "pop"));
    EXPECT_FALSE(EngineExtension::IsDone(*animator));
    EXPECT_FLOAT_EQ(EngineExtension::GetClipLength(animator, "pop"), 0.5f);
    EXPECT_EQ(EngineExtension::GetClipLength(animator, "missing"), 0);
    EXPECT_EQ(EngineExtension::GetClipLength(nullptr, "pop"), 0);
    t.Run(0.3);
    EXPECT_TRUE(exits.empty());
    // 0.6 s in total passes the end of the 0.5 s clip; the first 0.3 s did not.
    t.Run(0.3);
    EXPECT_EQ(exits, std::vector<std::string>{"pop"});
    EXPECT_TRUE(EngineExtension::IsName(*animator, "Base Layer.rest"));
}

// Both parameters are references held across the suspension, so the caller's wait and result must
// live until the routine has ended.
marrow::Routine AwaitWait(Morvane::EventWait<int>& wait, int& resumedWith) {
    marrow::Wait done = wait.Done();
    co_await done;
    resumedWith = std::get<0>(wait.values());
}

TEST_F(AnimatorHelpers, WaitForEventEndsWhenItsTestHoldsOrWhenCancelled) {
    marrow::UiAction<int> changed, other;
    auto cancel = std::make_shared<bool>(false);
    auto passing = EngineExtension::WaitForEvent(changed, nullptr, [](int value) { return value > 2; });
    auto cancelled = EngineExtension::WaitForEvent(other, cancel);
    int first = -1, second = -1;
    animator->StartRoutine(AwaitWait(passing, first));
    animator->StartRoutine(AwaitWait(cancelled, second));
    // 1 fails the test value > 2, so the routine stays suspended and first keeps its -1; the later
    // 3 passes and ends the wait.
    changed.Invoke(1);
    t.Frame();
    EXPECT_EQ(first, -1);
    changed.Invoke(3);
    // The event and the cancellation both arrive before the next frame. The cancellation wins, so
    // second becomes 0 and not 5.
    other.Invoke(5);
    *cancel = true;
    t.Frame();
    EXPECT_EQ(first, 3);
    EXPECT_TRUE(changed.empty());  // the ended wait took its listener off
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_EQ(second, 0);         // empty values
    EXPECT_FALSE(other.empty());  // a cancelled wait leaves its listener
}

}  // namespace
