// The map scene and the capsule machine, driven as a player drives them: drags, flicks and taps
// through the driver on the real scene, templates and animations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/rope/rope_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha.h"
#include "game/meta/gacha_mgr.h"
#include "game/meta/map/map_camera_mover.h"
#include "game/meta/map/map_mgr.h"
#include "game/meta/map/map_ped_mover.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace Morvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kHeight = 1280;
constexpr float kFrame = 1.0f / 90;

class MapCapsuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ =
            fs::temp_directory_path() / ("map_capsule_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        dunmarrow::playtest::Options options;
        options.dataDir = dataDir_;
        options.height = kHeight;
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Run("wait 4");
        State();
    }
    void TearDown() override {
        driver_.reset();
        fs::remove_all(dataDir_);
    }
    json Run(const std::string& command) {
        json reply = json::parse(driver_->Execute(command));
        EXPECT_TRUE(reply.value("ok", false)) << command << ": " << reply.dump();
        return reply;
    }
    json State() { return Run("state"); }
    void Frame() { Run("wait 0.0111"); }
    bool HasControl(const std::string& suffix) {
        const json state = State();
        for (const json& c : state["controls"]) {
            if (c["path"].get<std::string>().ends_with(suffix)) return true;
        }
        return false;
    }
    // A player with levels 1 .. level - 1 won; the map as the result page leads to it.
    void OpenMapAt(int level) {
        Record::Level& record = RecordMgr::Instance()->Record().Level();
        record.levelNow = level;
        for (int i = 0; i + 1 < level; ++i) record.SetStar(i, 1 + i % 3);
        for (UIPageId page : {UIPageId::Guide, UIPageId::Battle}) UIMgr::Instance()->Close(page);
        Messenger::Broadcast(GameEvent::LOAD_MAP, true);
        // Asking for the map manager before its scene stands would make one in the level scene.
        auto loaded = [] {
            const MapMgr* map = marrow::Engine::Current().FindFirst<MapMgr>();
            return map != nullptr && !map->mapPeds.empty();
        };
        for (int i = 0; i < 200 && !loaded(); ++i) Frame();
        ASSERT_TRUE(loaded());
    }
    static MapCameraMover& Mover() { return *MapMgr::Instance()->cameraMover; }
    static float CameraX() { return Mover().transform().localPosition().x; }
    static marrow::Object& Peg(int key) { return *MapMgr::Instance()->mapPeds.at(key)->Find("anniu"); }
    // Where the player sees a point, in the driver's pixels from the top.
    static glm::vec2 OnScreen(glm::vec3 world) {
        const glm::vec3 p = marrow::Camera::main()->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(kHeight) - p.y};
    }
    void Press(glm::vec2 at) { Run("press " + std::to_string(at.x) + " " + std::to_string(at.y)); }
    void Move(glm::vec2 at) { Run("move " + std::to_string(at.x) + " " + std::to_string(at.y)); }

    fs::path dataDir_;
    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
};

// Level 25 is slot 27; ten groups of four slots cover the 37 slots up to ten beyond it.
constexpr int kLevel = 25;
constexpr int kNewestKey = 26;

TEST_F(MapCapsuleTest, DragCarriesTheGroundAndAFlickGlidesOnAndStops) {
    OpenMapAt(kLevel);
    Run("wait 3");
    ASSERT_FALSE(MapMgr::Instance()->isAutoMoving);
    EXPECT_NEAR(Mover().minX, 13 - 5.99f * 10, 1e-4);
    EXPECT_FLOAT_EQ(Mover().maxX, 1.6f);

    // The peg under the finger stays under it while the finger drags down the screen.
    const glm::vec3 peg = Peg(kNewestKey - 1).transform().position();
    const glm::vec2 start = OnScreen(peg);
    Press(start);
    float lastStep = 0;
    for (int i = 1; i <= 10; ++i) {
        const float before = CameraX();
        Move(start + glm::vec2(0, 12.0f * static_cast<float>(i)));
        lastStep = CameraX() - before;
    }
    EXPECT_NEAR(OnScreen(peg).y - start.y, 120, 3);
    EXPECT_LT(lastStep, 0);  // down the screen is on along the path

    // Let go: the camera glides on the same way, at first by inertiaSensitivity / moveSensitivity
    // (0.062 / 0.003) times the last frame's move each second, slower every frame until it stops.
    Run("release");
    float x = CameraX();
    std::vector<float> steps;
    for (int i = 0; i < 400 && Mover().state != MapCameraMover::kIdle; ++i) {
        Frame();
        steps.push_back(CameraX() - x);
        x = CameraX();
    }
    ASSERT_GE(steps.size(), 10u);
    EXPECT_EQ(Mover().state, MapCameraMover::kIdle);
    const float share = steps[0] / (lastStep * 0.062f / 0.003f * kFrame);
    EXPECT_GT(share, 0.94f);
    EXPECT_LT(share, 1.02f);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i], 0) << i;
        EXPECT_LE(std::abs(steps[i]), std::abs(steps[i - 1]) + 1e-5f) << i;
    }
    const float stopped = CameraX();
    Run("wait 1");
    EXPECT_EQ(CameraX(), stopped);

    // A finger creeping 2 pixels a frame moves nothing and taps the peg it lifts from.
    int key = kNewestKey;
    while (key > 0 &&
           (!MapMgr::Instance()->mapPeds.contains(key) || OnScreen(Peg(key).transform().position()).y < 150 ||
            OnScreen(Peg(key).transform().position()).y > 800))
        --key;
    const glm::vec2 on = OnScreen(Peg(key).transform().position());
    Press(on);
    for (const float creep : {2, 4, 6, 8, 6, 4, 2, 0}) Move(on + glm::vec2(0, creep));
    Run("release");
    EXPECT_EQ(CameraX(), stopped);
    EXPECT_EQ(MapMgr::Instance()->selectLevel, key + 1);

    // Far flicks end at the range: 13 units short of the path's end, and just behind slot 1.
    for (const float direction : {1.0f, -1.0f}) {
        for (int flick = 0; flick < 30; ++flick) {
            const glm::vec2 from(360, direction > 0 ? 260 : 760);
            Press(from);
            for (int i = 1; i <= 5; ++i)
                Move(from + glm::vec2(0, direction * 100.0f * static_cast<float>(i)));
            Run("release");
            Run("wait 0.3");
        }
        Run("wait 3");
        EXPECT_FLOAT_EQ(CameraX(), direction > 0 ? Mover().minX : Mover().maxX);
    }
}

TEST_F(MapCapsuleTest, NewestPegArrivesInAnArcAndLandsInItsPlace) {
    OpenMapAt(kLevel);
    ASSERT_TRUE(MapMgr::Instance()->isAutoMoving);
    marrow::Object& peg = Peg(kNewestKey);
    const glm::vec3 home = Peg(kNewestKey - 1).transform().localPosition();
    const glm::vec3 to = MapMgr::Instance()->SlotPosition(kNewestKey);
    std::vector<float> xs;
    float highest = -1;
    for (int i = 0; i < 300 && MapMgr::Instance()->isAutoMoving; ++i) {
        Frame();
        xs.push_back(CameraX());
        highest = std::max(highest, peg.transform().position().y);
    }
    ASSERT_FALSE(MapMgr::Instance()->isAutoMoving);

    // The camera slides at one speed from the slot before to the newest one.
    std::vector<float> steps;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] != xs[i - 1]) steps.push_back(xs[i] - xs[i - 1]);
    }
    ASSERT_GE(steps.size(), 60u);
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], steps[1], 1e-4) << i;
    EXPECT_NEAR(CameraX(), to.x + Mover().offsetX, std::abs(steps[1]) * 1.5f);

    // The peg rose by its arc on the way and now stands as its neighbours stand; the arrival's end
    // offered the level.
    EXPECT_GT(highest, home.y + 0.8f * peg.Get<MapPedCtrlMover>()->offsetY);
    EXPECT_NEAR(glm::distance(peg.transform().localPosition(), home), 0, 1e-4);
    Run("wait 0.5");
    EXPECT_TRUE(HasControl("paneStart/btnStart"));
}

TEST_F(MapCapsuleTest, RopesRunFromPegToPegJustAboveTheirFeet) {
    OpenMapAt(kLevel);
    Run("wait 3");
    int checked = 0;
    for (const auto& [index, rope] : MapMgr::Instance()->ropes) {
        if (!rope || !rope->isActiveAndEnabled()) continue;
        const marrow::RopeBlueprint& blueprint = rope->blueprint();
        ASSERT_EQ(blueprint.path.size(), 2) << index;
        EXPECT_EQ(blueprint.path.points()[0].name, "start");
        EXPECT_EQ(blueprint.path.points()[1].name, "end");
        marrow::Object& from = Peg(index);
        marrow::Object& to = Peg(index + 1);
        const auto points = rope->Positions();
        ASSERT_FALSE(points.empty());
        const glm::vec3 lift = from.transform().up() * 0.05f;
        EXPECT_NEAR(glm::distance(points.front(), to.transform().position() + lift), 0, 0.01f) << index;
        EXPECT_NEAR(glm::distance(points.back(), from.transform().position() + lift), 0, 0.01f) << index;
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

TEST_F(MapCapsuleTest, DrawWindsTheKnobDropsACapsuleAndOpensItOnThePrize) {
    OpenMapAt(12);  // 21 stars: one free draw
    Run("wait 3");
    Run("tap Map/btnGacha");
    Run("wait 0.5");
    auto* gacha = UIMgr::Instance()->object().Find("Gacha")->Get<UI::Gacha>();
    ASSERT_NE(gacha, nullptr);
    const std::vector<marrow::Animator*> balls = {gacha->animBall1.get(), gacha->animBall2.get(),
                                                  gacha->animBall3.get(), gacha->animBall4.get(),
                                                  gacha->animBall5.get()};
    Run("tap bg/btnOk");
    Frame();
    for (marrow::Animator* ball : balls) EXPECT_EQ(ball->GetInteger("state"), 1);
    EXPECT_TRUE(gacha->animBoxBtn->GetCurrentAnimatorStateInfo().IsName("Base Layer.boxBtn"));
    EXPECT_FALSE(gacha->animOutBall->object().activeSelf());

    // The capsule comes out in the frame the knob's animation ends, and opens in the frame its own
    // fall ends.
    auto winding = [&] {
        return gacha->animBoxBtn->GetCurrentAnimatorStateInfo().IsName("Base Layer.boxBtn");
    };
    auto falling = [&] {
        return gacha->animOutBall->object().activeSelf() &&
               gacha->animOutBall->GetCurrentAnimatorStateInfo().IsName("Base Layer.outBall");
    };
    int frames = 0;
    for (; frames < 400 && winding(); ++frames) {
        EXPECT_FALSE(gacha->animOutBall->object().activeSelf());
        Frame();
    }
    EXPECT_TRUE(gacha->animOutBall->object().activeSelf());
    EXPECT_FALSE(gacha->paneGet->activeSelf());
    Frame();
    for (; frames < 800 && falling(); ++frames) {
        EXPECT_FALSE(gacha->paneGet->activeSelf());
        Frame();
    }
    EXPECT_GT(frames, 30);
    ASSERT_TRUE(gacha->paneGet->activeSelf());
    EXPECT_FALSE(gacha->animOutBall->object().activeSelf());
    const auto& rows = DataMgr::Instance()->ItemsLists();
    const std::string icon = rows[static_cast<int>(GachaMgr::Instance()->resultType) + 1].Icon();
    EXPECT_EQ(gacha->iconGet->sprite, UIMgr::Instance()->GetSprite(icon));

    // Collecting puts the machine back at rest.
    Run("wait 0.5");
    Run("tap btnGet");
    for (marrow::Animator* ball : balls) EXPECT_EQ(ball->GetInteger("state"), 0);
    EXPECT_FALSE(gacha->paneGet->activeSelf());
    EXPECT_TRUE(State()["problems"].empty());
}

}  // namespace
}  // namespace Morvane
