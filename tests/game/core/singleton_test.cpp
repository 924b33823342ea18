/*
 * Checks how lazily made singleton components are created, found and destroyed, and how the scene
 * loader, itself reached through Instance, handles overlapping and failing loads. Two small
 * components differ in whether they override OnDestroy, which decides what Instance returns after
 * a destroy. Both fixtures reset the game's statics in SetUp, since these outlive a single test.
 * Engine time moves when a test calls Frame or Run, so the number of frames between two steps is
 * part of what is tested.
 */
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/scene_mgr.h"
#include "game/data/black_board.h"
#include "support/test_engine.h"

namespace {

int g_wakes = 0;

// Keeps the base's destroy handling.
class PlainMgr : public Singleton<PlainMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.PlainMgr";
    void Awake() override { ++g_wakes; }
};

// Declares its own destroy handling, so it can be made again.
class OwnMgr : public Singleton<OwnMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.OwnMgr";
    void Awake() override {
        // The wake-up may reach its own Instance: it finds the component being made.
        self = Instance();
    }
    void OnDestroy() override {}
    OwnMgr* self = nullptr;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        g_wakes = 0;
    }
    marrow::testing::TestEngine t;
};

TEST_F(SingletonTest, CreatesANamedObjectThatSurvivesSceneLoads) {
    PlainMgr* first = PlainMgr::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "Morvane.PlainMgr (Singleton)");
    t.engine->NewScene("level1");
    t.Frame();
    EXPECT_EQ(PlainMgr::Instance(), first);
    // A second component, made after the scene change, would have raised the count to 2.
    EXPECT_EQ(g_wakes, 1);
}

TEST_F(SingletonTest, FindsAManagerPlacedInAScene) {
    auto& placed = t.engine->activeScene().CreateObject("managers").Add<PlainMgr>();
    EXPECT_EQ(PlainMgr::Instance(), &placed);
}

TEST_F(SingletonTest, TheBaseDestroyHandlingEndsTheTypeWhileOwnHandlingAllowsANewOne) {
    // No frame runs before the next check, so Instance has to return null as soon as Destroy is
    // called.
    marrow::Object::Destroy(&PlainMgr::Instance()->object());
    EXPECT_EQ(PlainMgr::Instance(), nullptr);
    OwnMgr* own = OwnMgr::Instance();
    EXPECT_EQ(own->self, own);
    marrow::Object::Destroy(&own->object());
    t.Frame();
    OwnMgr* again = OwnMgr::Instance();
    ASSERT_NE(again, nullptr);
    // self starts as null in a new component, so this also shows that Awake ran a second time.
    EXPECT_EQ(again->self, again);
}

class SceneMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        Messenger::AddListener(Morvane::GameEvent::ON_SCENE_LOADED, Bind(this, &SceneMgrTest::OnSceneLoaded));
    }
    void TearDown() override { Morvane::GameStatics::ResetAll(); }
    void OnSceneLoaded(std::string name) { announced.push_back(std::move(name)); }

    marrow::testing::TestEngine t{{EFFECT_FIXTURES}};
    std::vector<std::string> announced;
};

TEST_F(SceneMgrTest, OfOverlappingLoadsTheLastWinsAndOnlyALoadedSceneIsAnnounced) {
    Morvane::SceneMgr* scenes = Morvane::SceneMgr::Instance();
    scenes->LoadScene("a", true);
    t.Frame();
    // The first load has had one frame and is not finished, so "a" must never reach the listener.
    scenes->LoadScene("b", true);
    t.Run(0.2);
    EXPECT_EQ(announced, std::vector<std::string>{"b"});
    EXPECT_EQ(t.engine->activeScene().name(), "b");
    EXPECT_EQ(Morvane::BlackBoard::LoadSceneProgress, 1);

    scenes->LoadScene("missing", true);  // a broken install: the error names the file
    EXPECT_THROW(t.Run(0.2), marrow::AssetError);
    // The count is still 1 from "b": a failed load announces nothing and leaves the active scene
    // in place.
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(t.engine->activeScene().name(), "b");
}

}  // namespace
