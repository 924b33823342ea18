/*
 * Takes objects through creation, hiding, reparenting, destruction and a scene change, and
 * compares what their Recorder components wrote to the shared journal with the exact calls
 * expected, in order. Most tests set up, clear the journal, and then do the one thing under test,
 * so that only its calls are compared. Calls such as Awake and OnDisable are expected as soon as
 * the object changes, while Start and Update need a t.Frame(). The last test does the same for
 * engine systems that change the system list while it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/scene/engine.h"
#include "engine/scene/recorder.h"
#include "support/test_engine.h"

namespace marrow::testing {
namespace {

using Lines = std::vector<std::string>;

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is one static list for the whole process, so lines from an earlier test
        // would show up in this one's comparison.
        RegisterTestComponents();
        Journal().clear();
    }
    Recorder& Add(Object& object, std::string label) {
        auto& r = object.Add<Recorder>();
        r.label = std::move(label);
        return r;
    }
    TestEngine t;
};

TEST_F(LifeCycleTest, WakesAtOnceStartsBeforeTheFirstUpdateAndDisablesBeforeDestroy) {
    Object& o = t.engine->activeScene().CreateObject("o");
    Recorder& r = o.Add<Recorder>();
    // No frame has run yet: Awake and OnEnable happen inside Add, while Start waits for the first
    // frame and comes just before the first Update.
    EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable"}));
    t.Frame();
    t.Frame();
    EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
    Journal().clear();
    // Taken before the Destroy, because r must not be touched afterwards. The Ref reads as empty
    // at once, without waiting for a frame.
    Ref<Recorder> ref(&r);
    Object::Destroy(&o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Journal(), (Lines{"r.OnDisable", "r.OnDestroy"}));
    t.Frame();
    EXPECT_EQ(t.engine->objectCount(), 0);
}

TEST_F(LifeCycleTest, HiddenObjectsWakeWhenShownAndHidingReachesChildren) {
    Object& parent = t.engine->activeScene().CreateObject("parent");
    parent.SetActive(false);
    Object& child = parent.CreateChild("child");
    Add(parent, "p");
    Add(child, "c");
    EXPECT_TRUE(Journal().empty());
    // Only the parent's own flag was off, so showing it wakes the child too. The parent goes
    // first, both here and when hiding.
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    Journal().clear();
    parent.SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "c.OnDisable"}));
    t.Frame();
    // Drops whatever the hidden frame may have written, so that only the second showing is
    // compared.
    Journal().clear();
    parent.SetActive(true);  // no second Awake
    EXPECT_EQ(Journal(), (Lines{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifeCycleTest, DestroyingFromInsideAnUpdateIsSafeAndStopsFurtherCalls) {
    Object& a = t.engine->activeScene().CreateObject("a");
    Object& b = t.engine->activeScene().CreateObject("b");
    Recorder& first = Add(a, "a");
    Add(b, "b");
    t.Frame();  // both start
    Journal().clear();
    // The function is stored in the component it destroys, so that component's memory has to last
    // until the call returns. It runs in the first of the two updates, so b is gone before its own
    // turn and writes no Update.
    first.onUpdate = [&] {
        Object::Destroy(&b);
        Object::Destroy(&a);  // itself, mid-update
    };
    t.Frame();
    EXPECT_EQ(Journal(), (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(t.engine->objectCount(), 0);
}

TEST_F(LifeCycleTest, UpdatesRunInEnablingOrderAndOnlyForRunningComponents) {
    Object& o = t.engine->activeScene().CreateObject("o");
    Recorder& x = Add(o, "x");
    Add(o, "y");
    o.Add<Quiet>();
    t.Frame();
    Journal().clear();
    x.SetEnabled(false);
    t.Frame();
    // Enabling again puts x at the back of the update order. The first frame has y alone, the
    // second has y before x, and x gets no second Start.
    x.SetEnabled(true);
    t.Frame();
    EXPECT_EQ(Journal(), (Lines{"x.OnDisable", "y.Update", "x.OnEnable", "y.Update", "x.Update"}));
}

TEST_F(LifeCycleTest, MessagesReachHandlersByNameWithTheirArgument) {
    Object& o = t.engine->activeScene().CreateObject("target");
    Recorder& r = Add(o, "r");
    // std::any(5) holds an int, which is what Recorder::Add takes. The later call with a string
    // returns false instead of throwing and leaves the total at 5.
    EXPECT_TRUE(t.engine->SendMessage("target", "Add", std::any(5)));
    EXPECT_TRUE(o.SendMessage("Ping"));
    EXPECT_FALSE(o.SendMessage("Nothing"));
    EXPECT_FALSE(o.SendMessage("Add", std::any(std::string("five"))));  // wrong argument type: logged
    EXPECT_EQ(r.total, 5);
}

TEST_F(LifeCycleTest, PersistentObjectsSurviveASceneChangeAndFindFirstSeesBoth) {
    Object& keep = t.engine->activeScene().CreateObject("keep");
    Add(keep, "k");
    // Moves the lifetime of this object away from the scene: after NewScene and a frame it is the
    // one object left, and searches by name and by type still reach it.
    t.engine->KeepAcrossLoads(keep);
    Object& gone = t.engine->activeScene().CreateObject("gone");
    Add(gone, "g");
    t.engine->NewScene("next");
    t.Frame();
    EXPECT_NE(t.engine->FindObject("keep"), nullptr);
    EXPECT_EQ(t.engine->FindObject("gone"), nullptr);
    EXPECT_EQ(t.engine->FindFirst<Recorder>()->label, "k");
    EXPECT_EQ(t.engine->objectCount(), 1);
}

TEST_F(LifeCycleTest, ReparentingUnderAHiddenParentDisables) {
    Object& hidden = t.engine->activeScene().CreateObject("hidden");
    hidden.SetActive(false);
    Object& o = t.engine->activeScene().CreateObject("o");
    Add(o, "o");
    Journal().clear();
    // The object's own flag stays on; the hidden parent alone is enough to disable its components,
    // and that happens within SetParent.
    o.SetParent(&hidden);
    EXPECT_EQ(Journal(), (Lines{"o.OnDisable"}));
    EXPECT_EQ(hidden.Find("o"), &o);
    EXPECT_EQ(o.Path(), "hidden/o");
}

}  // namespace

// A system's step may add systems (the audio system adds its own the first time it sounds) and
// remove itself, while the engine walks the list that holds it.
TEST_F(LifeCycleTest, ASystemMayAddAndRemoveSystemsFromItsOwnStep) {
    Lines& journal = Journal();
    int self = 0;
    // Captures larger than a function's own buffer, so a step moved away under itself reads freed memory.
    const std::array<std::string, 4> words{"early", "late", "added", "again"};
    // The step captures self by reference because the id is known only once AddEarlySystem has
    // returned. It is set by the time the step runs in t.Frame().
    self = t.engine->AddEarlySystem([&, words] {
        // So many additions make a growing list likely to move its elements while this step is
        // still running from it.
        for (int i = 0; i < 32; ++i)
            t.engine->AddLateSystem(marrow::LatePhase::Ropes,
                                    [&journal, words] { journal.push_back(words[2]); });
        t.engine->RemoveSystem(self);
        journal.push_back(words[0]);
    });
    t.engine->AddLateSystem(marrow::LatePhase::Ropes, [&journal, words] { journal.push_back(words[1]); });
    t.Frame();
    // One early, one late and 32 added: systems added by an early step already run in the late
    // phase of the same frame.
    ASSERT_EQ(journal.size(), 34U);
    EXPECT_EQ(journal.front(), "early");
    EXPECT_EQ(journal[1], "late");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "added"), 32);
    journal.clear();
    t.Frame();  // the early step removed itself; the others go on
    // One late and 32 added. Had the early step stayed, it would have written its own line and
    // added 32 more systems.
    EXPECT_EQ(journal.size(), 33U);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "early"), 0);
}

}  // namespace marrow::testing
