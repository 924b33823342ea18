/*
 * Starts coroutines on a Stepper component and steps the engine by frames or seconds to see when
 * each one resumes. The routines leave marks in the shared journal, so a test reads both their
 * order and their absence. Covered are game and real time, waits by frame, by child routine and by
 * condition, and the ways a routine ends: by finishing, by losing its component or by throwing.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/recorder.h"
#include "support/test_engine.h"

namespace marrow::testing {
namespace {

// A component whose routines write to the journal.
class Stepper : public Component {
public:
    Routine Wait(double seconds, std::string mark) {
        co_await Seconds(seconds);
        Journal().push_back(mark);
    }
    Routine WaitReal(double seconds) {
        co_await RealSeconds(seconds);
        Journal().emplace_back("real");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Journal().push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Outer() {
        Journal().emplace_back("outer begins");
        co_await Wait(0.1, "inner done");
        Journal().emplace_back("outer ends");
    }
    Routine WaitFor(bool& flag) {
        // As a named local the condition lives in the coroutine frame for the whole wait. It reads
        // flag by reference, so the caller's variable must outlive the routine.
        auto condition = [&flag] { return flag; };
        co_await Until(condition);
        Journal().emplace_back("condition met");
    }
    Routine DestroyOwnerLater() {
        co_await NextFrame();
        // Destroying the owner does not cut the routine off in mid-step: it runs on to its next
        // co_await and is never resumed from there.
        Object::Destroy(&object());
        Journal().emplace_back("still running after destroying the owner");
        co_await NextFrame();
        Journal().emplace_back("never");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    TestEngine t;
    // Must stay below t, since members are initialised in order of declaration and this one uses
    // the engine.
    Stepper& s = t.engine->activeScene().CreateObject("s").Add<Stepper>();
};

TEST_F(RoutineTest, GameTimeWaitsStandStillWhilePausedButRealTimeRunsOn) {
    s.StartRoutine(s.Wait(0.5, "game"));
    s.StartRoutine(s.WaitReal(0.5));
    t.engine->SetTimeScale(0);
    t.Run(1.0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"real"}));
    t.engine->SetTimeScale(1);
    // The paused second counted for nothing, so 0.45 falls short of 0.5; the 0.06 that follows
    // makes 0.51 and ends the wait.
    t.Run(0.45);
    EXPECT_EQ(Journal().size(), 1u);
    t.Run(0.06);
    EXPECT_EQ(Journal().back(), "game");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnceAFrame) {
    t.Frame();
    // StartRoutine writes "frame 1" before it returns. The next two frames write theirs, and the
    // third only lets the loop finish.
    s.StartRoutine(s.Frames(3));
    t.Frame();
    t.Frame();
    t.Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
}

TEST_F(RoutineTest, AwaitsAChildRoutineAndAConditionWithACapturingLambda) {
    bool flag = false;
    s.StartRoutine(s.Outer());
    s.StartRoutine(s.WaitFor(flag));
    t.Run(0.2);
    flag = true;
    t.Frame();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"outer begins", "inner done", "outer ends", "condition met"}));
}

TEST_F(RoutineTest, EndsWhenItsComponentIsDisabledOrDestroyed) {
    s.StartRoutine(s.Wait(0.1, "after disable"));
    s.SetEnabled(false);
    t.Run(0.2);
    // Enabling again does not bring the stopped wait back: "after disable" never appears, though
    // more time passes.
    s.SetEnabled(true);
    s.StartRoutine(s.DestroyOwnerLater());
    t.Run(0.1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"still running after destroying the owner"}));
    EXPECT_EQ(t.engine->objectCount(), 0);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    s.StartRoutine(s.Fail());
    t.Run(0.1);
    // The listener writes to a local vector, so it goes before that does, and before the ASSERT,
    // which could leave the test early.
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step"), std::string::npos);
}

TEST_F(RoutineTest, ALongStallCountsAsOneCappedFrame) {
    s.StartRoutine(s.Wait(1.0, "late"));
    // The wait of 1 second survives a frame of 5, because the frame counts as kMaxFrameStep at
    // most. This holds only while that cap is below 1 second.
    t.Frame(5.0);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FLOAT_EQ(t.engine->deltaTime(), static_cast<float>(Engine::kMaxFrameStep));
}

}  // namespace
}  // namespace marrow::testing
