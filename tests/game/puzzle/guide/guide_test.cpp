// The first two levels' tutorials, played by touches through the driver on the real assets: each
// starts on its level, points where the player should touch, ends with the first drop and never
// comes back, also after a restart of the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/guide/guide_first_level.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/guide/guide_second_level.h"
#include "game/puzzle/ped.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;
using Morvane::GuideMgr;
using GuideId = Morvane::GuideMgr::GuideId;

constexpr float kPointerSlack = 4;  // pixels between the pointer and the peg it marks

class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        logListener_ = marrow::Log::AddListener(
            [this](marrow::LogLevel, std::string_view text) { logged_.emplace_back(text); });
        dataDir_ = std::filesystem::temp_directory_path() / ("dunmarrow-guide-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        Start();
    }
    void TearDown() override {
        marrow::Log::RemoveListener(logListener_);
        driver_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    // Starts the game (again) on the same saved data and lets the splash lead on: to level 1 on a
    // first launch, to the map later.
    void Start() {
        driver_.reset();
        dunmarrow::playtest::Options options;
        options.dataDir = dataDir_;
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Do("wait 4");
    }
    Json Do(const std::string& line) {
        Json reply = Json::parse(driver_->Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }
    static int Progress(GuideId id) { return GuideMgr::Progress(GuideMgr::Name(id)); }
    static GuideId Running() { return GuideMgr::Instance()->guideNow; }

    // The pointer's distance on screen from end peg `peg`; a large number while it is hidden.
    template <class Pane>
    static float PointerOff(int peg) {
        Pane* pane = marrow::Engine::Current().FindFirst<Pane>();
        const Morvane::BattleMgr* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
        if (pane == nullptr || board == nullptr || !pane->pos || !pane->pos->object().activeInHierarchy())
            return 1e9f;
        const glm::vec3 at = marrow::Camera::main()->WorldToScreenPoint(
            board->endPeds[static_cast<std::size_t>(peg)]->transform().position());
        return glm::length(pane->pos->ScreenCenter() - glm::vec2(at));
    }

    bool Logged(std::string_view line) const { return std::ranges::find(logged_, line) != logged_.end(); }

    std::filesystem::path dataDir_;
    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
    std::vector<std::string> logged_;
    int logListener_ = 0;
};

TEST_F(GuideTest, FirstLevelMarksTheRopeEndThenThePegAndEndsForGoodWithTheDrop) {
    // A first launch plays level 1, and its tutorial starts.
    EXPECT_EQ(Do("state")["level"], 1);
    EXPECT_EQ(Running(), GuideId::firstLevel);
    EXPECT_EQ(Progress(GuideId::firstLevel), GuideMgr::kFirstHint);
    EXPECT_LT(PointerOff<Morvane::UI::GuideFirstLevel>(2), kPointerSlack);
    EXPECT_TRUE(Logged(" GuideFirstLevel GetEndPeds "));

    // Lift the marked rope end: the pointer moves on to the peg to drop it on.
    const Json pegs = Do("state")["pegs"];
    const auto tap = [&](int peg) {
        const Json& at = pegs[peg]["screen"];
        Do("press " + std::to_string(at[0].get<int>()) + " " + std::to_string(at[1].get<int>()));
        Do("release");
    };
    tap(2);
    Do("wait 0.8");  // up and waiting over its peg
    EXPECT_EQ(Progress(GuideId::firstLevel), GuideMgr::kDropHint);
    EXPECT_LT(PointerOff<Morvane::UI::GuideFirstLevel>(4), kPointerSlack);
    tap(4);
    Do("wait 3");
    EXPECT_EQ(Do("state")["battle"], "Over");
    EXPECT_EQ(Running(), GuideId::none);
    EXPECT_EQ(Progress(GuideId::firstLevel), GuideMgr::kFinished);
    EXPECT_GT(PointerOff<Morvane::UI::GuideFirstLevel>(4), 1e8f);

    Start();
    Do("level 1 0");
    EXPECT_EQ(Running(), GuideId::none);
    EXPECT_EQ(Progress(GuideId::firstLevel), GuideMgr::kFinished);
}

TEST_F(GuideTest, SecondLevelDragsOverAndOverUntilTheDropAndEndsForGood) {
    Do("drag 2 4");  // level 1 and its tutorial
    Do("wait 3");
    Do("level 2 0");
    EXPECT_EQ(Running(), GuideId::secondLevel);
    EXPECT_EQ(Progress(GuideId::secondLevel), GuideMgr::kFirstHint);
    EXPECT_TRUE(Logged(" GuideSecondLevel GetEndPeds "));
    auto* pane = marrow::Engine::Current().FindFirst<Morvane::UI::GuideSecondLevel>();
    ASSERT_NE(pane, nullptr);
    // The loop from its start: pressing over peg 3 (0.8 s), across to peg 1 (1 s), letting go
    // (0.8 s), and again.
    pane->startTime = marrow::Time::time();
    struct Sample {
        double wait;  // s since the sample before
        int peg;
        float scale;
    };
    const Sample samples[] = {
        {0.4, 3, 0.9f}, {0.4, 3, 0.8f}, {1.0, 1, 0.8f}, {0.7, 1, 0.975f}, {0.5, 3, 0.9f}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.wait);
        Do("wait " + std::to_string(s.wait));
        EXPECT_LT(PointerOff<Morvane::UI::GuideSecondLevel>(s.peg), 3 * kPointerSlack);
        EXPECT_NEAR(pane->anim->transform().localScale().x, s.scale, 0.03f);
    }
    // The drop ends the tutorial.
    Do("drag 3 1");
    EXPECT_EQ(Running(), GuideId::none);
    EXPECT_EQ(Progress(GuideId::secondLevel), GuideMgr::kFinished);
    Do("wait 3");
    EXPECT_EQ(Do("state")["battle"], "Over");

    Start();
    Do("level 2 0");
    EXPECT_EQ(Running(), GuideId::none);
}

TEST_F(GuideTest, StartsOnlyOnItsOwnNormalLevelAndASkipFinishesIt) {
    ASSERT_EQ(Running(), GuideId::firstLevel);
    Messenger::Broadcast(Morvane::GameEvent::JUMP_LEVEL);
    EXPECT_EQ(Running(), GuideId::none);
    EXPECT_EQ(Progress(GuideId::firstLevel), GuideMgr::kFinished);
    Do("wait 3");
    for (const char* other : {"level 2 1", "level 3 0"}) {
        Do(other);
        EXPECT_EQ(Running(), GuideId::none) << other;
    }
    EXPECT_EQ(Progress(GuideId::secondLevel), GuideMgr::kNeverStarted);
    Do("level 2 0");
    EXPECT_EQ(Running(), GuideId::secondLevel);
}

}  // namespace
