/*
 * Covers three layers of pooling: the plain item pool, the pool manager that parks hidden objects
 * under itself, and the temporary pool manager with delayed releases and a timed clean-up. The
 * manager tests write small templates into an asset folder and step the engine by frames or
 * seconds, since async loads, status lines and timers move on only then. Captured log lines show
 * when a pool was asked to take something back wrongly, or that it was not asked at all.
 */
#include <gtest/gtest.h>

#include "game/core/object_pool.h"
#include "game/core/pool_mgr.h"
#include "game/core/register_core.h"
#include "game/core/temp_pool_mgr.h"
#include "support/asset_folder.h"
#include "support/test_engine.h"

namespace {

// Every line the log writes while it lives.
struct LogLines {
    LogLines() {
        // The listener captures this, so the object must stay where it was built, and the
        // destructor has to remove the listener before lines goes away.
        id = marrow::Log::AddListener([this](marrow::LogLevel level, std::string_view text) {
            // Lines are stored as "Level: text", the form the tests compare with, for instance
            // "Info: ..." or "Warning: ...".
            lines.emplace_back(std::string(marrow::LogLevelName(level)) + ": " + std::string(text));
        });
    }
    ~LogLines() { marrow::Log::RemoveListener(id); }
    bool Has(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
    int id;
};

TEST(ObjectPool, HandsOutInRotationAfterTheLastItemAndGrowsWhenAllAreOut) {
    int made = 0;
    // The factory numbers items from 0, so the pool starts with 0, 1 and 2, and each returned
    // number tells which item was picked.
    Morvane::ObjectPool<int> pool([&made] { return made++; }, 3);
    // The search starts after the last position handed out, initially 0, so the order is 1, 2 and
    // then round to 0.
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 0);
    EXPECT_EQ(pool.Get(), 3);  // all three out: a new one
    EXPECT_EQ(pool.Count(), 4);
    pool.Reclaim(1);
    EXPECT_EQ(pool.CountUsedItems(), 3);
    // 0, 2 and 3 are still out, so the item just returned is the only free one and no fifth is
    // made.
    EXPECT_EQ(pool.Get(), 1);
}

TEST(ObjectPool, TakingBackAnItemItNeverGaveOutWarnsAndChangesNothing) {
    LogLines log;
    int made = 0;
    Morvane::ObjectPool<int> pool([&made] { return made++; }, 2);
    const int item = pool.Get();
    pool.Reclaim(99);
    EXPECT_TRUE(log.Has("Warning: This object pool does not contain the item provided: 99"));
    EXPECT_EQ(pool.CountUsedItems(), 1);
    pool.Reclaim(item);
    // An item that is already back is treated like the unknown 99: a warning and no change, which
    // makes two log lines in all.
    pool.Reclaim(item);  // the second time it is no longer out
    EXPECT_EQ(pool.CountUsedItems(), 0);
    EXPECT_EQ(log.lines.size(), 2u);
}

class PoolMgrTest : public ::testing::Test {
protected:
    // Component types are registered once for the whole suite, while statics and assets are set up
    // anew for each test.
    static void SetUpTestSuite() { Morvane::RegisterCoreComponents(); }
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        assets.Write("effects/burst.json", R"({"name": "burst", "children": [{"name": "spark"}]})");
        assets.Write("effects/logo.json", R"({"name": "logo"})");
        // "Logo" leads to a file written above, while "Broken" names one that does not exist, so
        // that its load fails after the address is found.
        assets.Write("addresses.json", R"({"Logo": "effects/logo.json", "Broken": "effects/none.json"})");
    }
    const marrow::Template& Burst() { return t.engine->assets().GetTemplate("effects/burst"); }

    // Must be declared before the engine: members are built in order, and the engine takes this
    // folder's path.
    marrow::testing::AssetFolder assets;
    marrow::testing::TestEngine t{{assets.path()}};
};

TEST_F(PoolMgrTest, GetPlacesAShownCopyAndReclaimParksItHiddenForTheNextGet) {
    marrow::Object* item = Morvane::PoolMgr::Get(Burst(), {1, 2, 3});
    ASSERT_NE(item, nullptr);
    Morvane::PoolMgr* manager = Morvane::PoolMgr::Instance();
    EXPECT_EQ(item->parent(), &manager->object());
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(manager->FindPool(Burst())->Count(), 1);

    Morvane::PoolMgr::Reclaim(*item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(Morvane::PoolMgr::Get(Burst()), item);
    // A Get without a position puts the reused item at the origin; the (1, 2, 3) from its first
    // use must not linger.
    EXPECT_EQ(item->transform().position(), glm::vec3(0));
    // The manager and its items outlive a scene load.
    const marrow::Ref<marrow::Object> kept(item);
    t.engine->NewScene("level2");
    t.Frame();
    EXPECT_TRUE(kept);
}

TEST_F(PoolMgrTest, ReclaimingAnObjectNoPoolGaveOutHidesAndParksItSilently) {
    LogLines log;
    // This copy is made by the engine directly, so no pool has a record of it.
    marrow::Object& effect = t.engine->Instantiate(Burst());
    Morvane::PoolMgr::Reclaim(effect);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_EQ(effect.parent(), &Morvane::PoolMgr::Instance()->object());
    EXPECT_TRUE(log.lines.empty());
    // It stays parked: a Get makes a copy of its own.
    EXPECT_NE(Morvane::PoolMgr::Get(Burst()), &effect);
}

TEST_F(PoolMgrTest, ReclaimingTwiceHidesBothTimesAndReturnsOnce) {
    marrow::Object* item = Morvane::PoolMgr::Get(Burst());
    Morvane::PoolMgr::Reclaim(*item);
    // Showing the item again gives the second Reclaim something to hide; without it the check
    // below would pass even if nothing had been done.
    item->SetActive(true);
    LogLines log;
    Morvane::PoolMgr::Reclaim(*item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(log.lines.empty());  // the pool is not asked again, so it does not warn
    EXPECT_EQ(Morvane::PoolMgr::Instance()->FindPool(Burst())->CountUsedItems(), 0);
}

TEST_F(PoolMgrTest, ARewarmedTemplateGetsANewPoolWhileOldItemsGoBackToTheirs) {
    marrow::Object* old = Morvane::PoolMgr::Get(Burst());
    const Morvane::PoolMgr::Pool* first = Morvane::PoolMgr::Instance()->FindPool(Burst());
    // Warming again replaces the pool found for the template, but the first pool has to stay alive
    // because its item is still out and will be returned to it.
    Morvane::PoolMgr::WarmPool(Burst(), 3);
    const Morvane::PoolMgr::Pool* second = Morvane::PoolMgr::Instance()->FindPool(Burst());
    ASSERT_NE(first, second);
    EXPECT_EQ(second->Count(), 3);
    Morvane::PoolMgr::Reclaim(*old);
    EXPECT_EQ(first->CountUsedItems(), 0);
    EXPECT_EQ(second->CountUsedItems(), 0);
}

TEST_F(PoolMgrTest, TheStatusIsPrintedOncePerChangeWhenAsked) {
    Morvane::PoolMgr::Instance()->logStatus = true;
    // The Get is the change that makes a status due. Log capture starts after it, so only what the
    // two frames print is compared.
    Morvane::PoolMgr::Get(Burst());
    LogLines log;
    t.Frame();
    t.Frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Info: Object Pool for: burst    In Use: 1    Total 1"});
}

TEST_F(PoolMgrTest, GetAsyncLoadsByAddressAndCompletesInTheNextFrame) {
    LogLines log;
    Morvane::AsyncTask<marrow::Object*> task = Morvane::PoolMgr::GetAsync("Logo", {0, 5, 0});
    // Even with the file at hand, the task stays open until a frame has run, so callers cannot
    // read the result straight away.
    EXPECT_FALSE(task.IsCompleted());
    t.Frame();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result()->name(), "logo");
    EXPECT_EQ(task.Result()->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_TRUE(log.Has(" ---------GetAsync 1 : "));
    EXPECT_TRUE(log.Has(" ---------GetAsync 2 : "));
    EXPECT_TRUE(log.Has(" ---------GetAsync 3 : "));

    // Known now: the next one needs no load.
    Morvane::AsyncTask<marrow::Object*> again = Morvane::PoolMgr::GetAsync("Logo");
    EXPECT_TRUE(again.IsCompleted());
    // The first logo has not been reclaimed, so this must be a second object.
    EXPECT_NE(again.Result(), task.Result());
}

TEST_F(PoolMgrTest, AnAddressThatCannotLoadFaultsTheTaskAndWarmsNothing) {
    Morvane::AsyncTask<marrow::Object*> task = Morvane::PoolMgr::GetAsync("Nowhere");
    // Unlike GetAsync, nothing is kept here to report the failure; the check is that no item
    // appears under the manager.
    Morvane::PoolMgr::WarmPoolAsync("Broken", 2);
    t.Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), marrow::AssetError);
    EXPECT_EQ(Morvane::PoolMgr::Instance()->object().children().size(), 0u);
}

class TempPoolMgrTest : public PoolMgrTest {
protected:
    MorvaneTemp::PoolMgr& manager() { return *MorvaneTemp::PoolMgr::Instance(); }
};

TEST_F(TempPoolMgrTest, ADirectReleaseBeforeTheDelayedOneFallsDueIsTheOnlyRelease) {
    marrow::Object& item = manager().Get(Burst());
    manager().ReleaseObj(item, 1.0f);
    // The direct release comes first and the delayed one falls due at 1.0 s, inside the 1.5 s run
    // below. Releasing again then would show as a log line or a wrong idle count.
    manager().Release(item);
    LogLines log;
    t.Run(1.5);
    EXPECT_FALSE(item.activeSelf());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(manager().GetPool(Burst()).IdleCount(), 1);
}

TEST_F(TempPoolMgrTest, ADelayedReleaseReleasesOnceTheDelayHasPassed) {
    marrow::Object& item = manager().Get(Burst());
    manager().ReleaseObj(item, 1.0f);
    // 0.9 s is just short of the 1 s delay, and the next 0.2 s takes it to 1.1 s.
    t.Run(0.9);
    EXPECT_TRUE(item.activeSelf());
    t.Run(0.2);
    EXPECT_FALSE(item.activeSelf());
    // Released items are parked under an object named after their template.
    EXPECT_EQ(item.parent()->name(), "burst");
}

TEST_F(TempPoolMgrTest, ReleasingAnUnknownObjectIsAnErrorNamingItsId) {
    LogLines log;
    marrow::Object& stranger = t.engine->activeScene().CreateObject("stranger");
    manager().Release(stranger);
    EXPECT_TRUE(log.Has("Error: 不存在stranger相关对象池; id:1"));
}

TEST_F(TempPoolMgrTest, TheCleanUpDeletesIdlePoolsAndStopsWhenNoneIsLeft) {
    LogLines log;
    marrow::Object& item = manager().Get(Burst());
    // A Ref turns false once its object is destroyed, so the item's fate can be checked without
    // touching a dangling pointer.
    const marrow::Ref<marrow::Object> parked(&item);
    // The first Get sets the clean-up going; no separate start call is needed.
    EXPECT_TRUE(manager().Cleaning());
    EXPECT_TRUE(log.Has("Info: ObjectPool:开始刷新，定时清除不活跃对象"));
    // Only an idle pool may be deleted, so the item has to be back before time is run on.
    manager().Release(item);
    t.Run(16);
    EXPECT_TRUE(log.Has("Info: ObjectPool:burst不活跃删除该池子"));
    EXPECT_TRUE(log.Has("Info: ObjectPool:清空池子，停止刷新"));
    EXPECT_FALSE(manager().Cleaning());
    EXPECT_EQ(manager().PoolCount(), 0);
    EXPECT_FALSE(parked);  // destroyed with its parking object

    // A pool in use survives a pass; a later Get starts the clean-up again.
    const marrow::Ref<marrow::Object> next(&manager().Get(Burst()));
    // The same 16 s that removed the idle pool must leave this one alone, since its item is still
    // out.
    t.Run(16);
    EXPECT_TRUE(next);
    EXPECT_EQ(manager().PoolCount(), 1);
    EXPECT_TRUE(manager().Cleaning());
}

}  // namespace
