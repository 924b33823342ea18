/*
 * Drives one animator through a small controller, written as JSON by the fixture, and checks
 * states, events, blending and animated values after a set number of frames. Ended states are
 * observed in two ways: a behaviour attached to single states writes to a shared record, and some
 * tests add a listener to the animator itself. Expected values come from the clips' simple curves,
 * and tolerances allow for a frame or so of 0.01 s. A last test covers tweens on the same stepped
 * clock.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/type_info.h"

namespace marrow::testing {
namespace {

// Takes the animation events of the clips below.
class EventSink : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.EventSink";
    static void Describe(Describer<EventSink>& d) {
        // The names must match the "function" entries in the clips below. OnRelease receives the
        // event's "int" value, which is 3 in the over clip.
        d.Message("OnBlink", &EventSink::OnBlink).Message("OnRopeReleaseAnimEvent", &EventSink::OnRelease);
    }
    void OnBlink() { ++blinks; }
    void OnRelease(int pos) { released.push_back(pos); }
    int blinks = 0;
    std::vector<int> released;
};

// Records the states it is told have ended, as the game's relay does.
struct ExitRecord {
    // One list shared by all tests in the process, so the fixture's constructor empties it before
    // each of them.
    static std::vector<AnimatorStateInfo>& Ended() {
        static std::vector<AnimatorStateInfo> ended;
        return ended;
    }
};
// Hears only the states that list "Test.Relay" among their behaviours, here idle and faceOver;
// leaving open or gone adds nothing to the record.
class Relay : public StateBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        ExitRecord::Ended().push_back(info);
    }
};

class AnimatorTest : public AnimationFixture {
protected:
    AnimatorTest() {
        // The sink and the relay are registered before the controller is loaded, because the JSON
        // refers to the relay by name.
        Registry::Add<EventSink>();
        StateBehaviours::Add<Relay>("Test.Relay");
        ExitRecord::Ended().clear();
        Write("anims/idle.json", R"({"loop": true, "length": 1,
            "curves": [{"path": "", "property": "scale.x", "curve": [[0, 1], [0.5, 1.2], [1, 1]]}],
            "events": [{"time": 0.5, "function": "OnBlink"}]})");
        // The face's y scale is 1 - 2t over the half second, and the event fires halfway through.
        Write("anims/over.json", R"({"length": 0.5,
            "curves": [{"path": "face", "property": "scale.y", "curve": {"keys": [[0, 1], [0.5, 0]], "tangents": "linear"}}],
            "events": [{"time": 0.25, "function": "OnRopeReleaseAnimEvent", "int": 3}]})");
        Write("anims/open.json", R"({"length": 1,
            "curves": [{"path": "", "property": "position.x", "curve": {"keys": [[0, 0], [1, 100]], "tangents": "linear"}}]})");
        // The four transitions cover a trigger, a bare exit time, a blend from any state, and an
        // exit time combined with a condition. The last needs both: half of the open clip played
        // and state equal to 2.
        Write("anims/rope_end.json", R"({
          "parameters": [{"name": "start", "type": "Trigger"}, {"name": "state", "type": "Int"},
                         {"name": "open", "type": "Bool"}],
          "layers": [{"name": "Base Layer", "defaultState": "idle",
            "states": [{"name": "idle", "clip": "anims/idle", "behaviours": ["Test.Relay"]},
                       {"name": "faceOver", "clip": "anims/over", "behaviours": ["Test.Relay"]},
                       {"name": "gone"},
                       {"name": "open", "clip": "anims/open"}],
            "transitions": [
              {"from": "idle", "to": "faceOver", "conditions": [{"trigger": "start"}]},
              {"from": "faceOver", "to": "gone", "exitTime": 1},
              {"from": "any", "to": "open", "conditions": [{"parameter": "open", "mode": "If"}], "duration": 0.5},
              {"from": "open", "to": "idle", "exitTime": 0.5,
               "conditions": [{"parameter": "state", "mode": "Equals", "threshold": 2}]}]}]})");
        Object& o = engine_.activeScene().CreateObject("CtrlPoint");
        // The over clip animates the path "face", so a child of that name has to exist.
        o.CreateChild("face");
        sink = &o.Add<EventSink>();
        animator = &o.Add<Animator>();
        animator->controller = &AnimationLibrary::Controller("anims/rope_end");
        // The controller is assigned after the animator was added, so the object is switched off
        // and on to start the animator with it in place.
        o.SetActive(false);
        o.SetActive(true);
        object = &o;
    }

    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    Object* object = nullptr;
    EventSink* sink = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerLeadsOnAndTheEndedStateIsAnnounced) {
    EXPECT_EQ(Current(), "Base Layer.idle");
    Run(0.2);
    animator->SetTrigger("start");
    // Two frames are enough to take the trigger's transition, which has no duration.
    Run(0.02);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("faceOver"));
    // The trigger was used up: back in idle later, it would not fire again by itself.
    EXPECT_EQ(ExitRecord::Ended().size(), 1u);
    EXPECT_EQ(ExitRecord::Ended()[0].name, "Base Layer.idle");
    Run(0.3);
    EXPECT_EQ(sink->released, std::vector<int>{3});
    // About 0.31 s into the clip the scale is 1 - 0.62 = 0.38. At 2 per second, the tolerance of
    // 0.03 allows 0.015 s either way.
    EXPECT_NEAR(object->Find("face")->transform().localScale().y, 1 - 0.31f * 2, 0.03f);
    std::vector<std::string> listened;
    // Added after idle has ended, so this listener hears of faceOver alone while the shared record
    // holds both states.
    animator->AddStateExitListener([&listened](Animator&, const AnimatorStateInfo& info, int layer) {
        listened.push_back(info.name + "@" + std::to_string(layer));
    });
    Run(0.3);
    EXPECT_EQ(Current(), "Base Layer.gone");
    ASSERT_EQ(ExitRecord::Ended().size(), 2u);
    const AnimatorStateInfo& over = ExitRecord::Ended()[1];
    EXPECT_EQ(over.name, "Base Layer.faceOver");
    EXPECT_EQ(over.fullPathHash, StateHash("Base Layer.faceOver"));
    EXPECT_FLOAT_EQ(over.length, 0.5f);
    // An exit time is noticed on the first frame at or past it, so the reported time may lie
    // slightly above 1.
    EXPECT_GE(over.normalizedTime, 1.0f);
    EXPECT_EQ(listened, std::vector<std::string>{"Base Layer.faceOver@0"});
    // Leaving the clips that animated them, properties take their defaults again.
    EXPECT_FLOAT_EQ(object->Find("face")->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);
}

TEST_F(AnimatorTest, AStateEndThatHidesTheObjectEndsTheStep) {
    // A page hides its pane when the pane's animation ends: the animator stops there, and shown
    // again it starts from its default state.
    animator->AddStateExitListener([this](Animator&, const AnimatorStateInfo& info, int) {
        if (info.IsName("faceOver")) object->SetActive(false);
    });
    animator->SetTrigger("start");
    // Long enough for the half-second faceOver clip to end and the listener to hide the object.
    Run(0.6);
    EXPECT_FALSE(object->activeSelf());
    object->SetActive(true);
    Run(0.02);
    EXPECT_EQ(Current(), "Base Layer.idle");
}

TEST_F(AnimatorTest, LoopingClipsRepeatTheirEvents) {
    Run(2.1);
    // The blinks fall at 0.5 s and 1.5 s; the next would come at 2.5 s.
    EXPECT_EQ(sink->blinks, 2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
    // The normalized time keeps counting whole rounds and does not wrap to 0.1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.1f, 0.02f);
    // A straight-line estimate for 0.1 s into the third round: a fifth of the way from 1 to 1.2,
    // so 1.04. The tolerance covers the curve's smooth tangents.
    EXPECT_NEAR(object->transform().localScale().x, 1 + 0.2f * (0.1f / 0.5f), 0.03f);
}

TEST_F(AnimatorTest, TransitionsBlendAndWaitForTheirExitTime) {
    Run(0.1);
    animator->SetBool("open", true);
    Run(0.26);  // a quarter second into a half-second blend from a state that leaves x at its default
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("open"));
    // The open clip is at 25 after a quarter second and weighs one half against the default of 0,
    // which makes 12.5.
    EXPECT_NEAR(object->transform().localPosition().x, 25 * 0.5f, 2.0f);
    Run(0.3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Base Layer.open");
    // The target's clip ran on during the blend; from its start again, the exit time is half a second.
    animator->SetBool("open", false);
    // With "open" cleared beforehand, the transition from any state cannot pull the animator back
    // once it has returned to idle.
    animator->Play("open");
    animator->SetInteger("state", 2);
    Run(0.4);
    EXPECT_EQ(Current(), "Base Layer.open");  // the exit time, half the clip, is not reached yet
    // Brings the total to 0.55 s, past the exit time of 0.5, with the condition on state already
    // met.
    Run(0.15);
    EXPECT_EQ(Current(), "Base Layer.idle");
    // The idle clip has no curve for position.x, so the value falls back to its default.
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 0);
}

TEST_F(AnimatorTest, PlayJumpsAndAnnouncesTheStateLeft) {
    Run(0.25);
    // 0.6 of the half-second clip is 0.3 s, past the event at 0.25 s. The remaining 0.2 s fit into
    // the run of 0.3 s below, which therefore ends in gone.
    animator->Play("faceOver", 0, 0.6f);
    ASSERT_EQ(ExitRecord::Ended().size(), 1u);
    EXPECT_EQ(ExitRecord::Ended()[0].shortName, "idle");
    EXPECT_NEAR(ExitRecord::Ended()[0].normalizedTime, 0.25f, 0.011f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(animator->GetClipLength("over"), 0.5f);
    // An unknown clip name gives length 0 and no error.
    EXPECT_FLOAT_EQ(animator->GetClipLength("missing"), 0);
    Run(0.3);
    EXPECT_EQ(Current(), "Base Layer.gone");
    EXPECT_TRUE(sink->released.empty());  // the jump passed the event's time
}

TEST_F(AnimatorTest, TimeBaseAndReset) {
    engine_.SetTimeScale(0);
    // The animator follows scaled time by default, so with a time scale of 0 half a second of
    // frames moves it nowhere.
    Run(0.5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-6);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Run(0.5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.011f);
    engine_.SetTimeScale(1);
    animator->SetTrigger("start");
    Run(0.1);
    // Disabled and enabled again, it starts over with fresh parameters.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Current(), "Base Layer.idle");
    EXPECT_FLOAT_EQ(object->Find("face")->transform().localScale().y, 1);
    // Had the trigger or the old state survived the restart, these frames would lead away from
    // idle.
    Run(0.1);
    EXPECT_EQ(Current(), "Base Layer.idle");
}

// Covers a transition to a state that does not exist, a curve on an unknown property and a file
// that was never written. Each has to raise an AssetError whose text contains the path.
TEST_F(AnimatorTest, BrokenControllersNameTheirFile) {
    Write("anims/bad.json", R"({"layers": [{"states": [{"name": "a"}],
        "transitions": [{"from": "a", "to": "b", "exitTime": 1}]}]})");
    Write("anims/badclip.json", R"({"layers": [{"states": [{"name": "a", "clip": {"curves": [
        {"property": "wobble", "curve": "linear"}]}}]}]})");
    for (const char* path : {"anims/bad", "anims/badclip", "anims/none"}) {
        try {
            AnimationLibrary::Controller(path);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // paths run.
            ADD_FAILURE() << path;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

using TweenTest = AnimationFixture;

TEST_F(TweenTest, PopInSettlesAtFullSizeEvenWhilePaused) {
    Object& page = engine_.activeScene().CreateObject("Settlement");
    CanvasGroup& group = page.Add<CanvasGroup>();
    engine_.SetTimeScale(0);
    const int id = Tween::PopIn(page);
    EXPECT_NEAR(page.transform().localScale().x, Tween::kPopInStartScale, 1e-6);
    EXPECT_EQ(group.alpha, 0);
    // The tween still runs after 0.1 s and has ended by 0.4 s although the time scale is 0, so it
    // follows real time.
    Run(0.1);
    EXPECT_TRUE(Tween::Running(id));
    Run(0.3);
    EXPECT_FALSE(Tween::Running(id));
    EXPECT_FLOAT_EQ(page.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // A tween ends with its object.
    bool called = false;
    Object& other = engine_.activeScene().CreateObject("other");
    Tween::Run(other, 1, Ease::Linear, [&called](float t) { called = t > 0; });
    Object::Destroy(&other);
    Run(0.1);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace marrow::testing
