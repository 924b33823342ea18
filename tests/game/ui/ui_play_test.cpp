// The page manager in the running game, through the playtest driver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/canvas/graphic_raycaster.h"
#include "engine/scene/object.h"
#include "game/ui/pop_fly.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace Morvane {
namespace {

// A finger over a page's control is over the UI only while that page has a raycaster; over the
// board it is not.
TEST(UIMgrPlayTest, TheFingerIsOverTheUIOnlyWherePagesWithARaycasterAre) {
    dunmarrow::playtest::Driver driver({});
    const auto run = [&](const std::string& line) {
        EXPECT_TRUE(nlohmann::json::parse(driver.Execute(line))["ok"].get<bool>()) << line;
    };
    run("wait 5");  // the first level's battle page
    UIMgr* ui = UIMgr::Instance();
    run("press 650 110");  // the settings button
    EXPECT_TRUE(ui->IsHitUI());
    run("move 360 700");  // the board
    EXPECT_FALSE(ui->IsHitUI());
    run("release");

    UI::UIBasePage* battle = ui->GetPage(UIPageId::Battle);
    marrow::Object::Destroy(battle->object().Get<marrow::GraphicRaycaster>());
    run("press 650 110");
    EXPECT_FALSE(ui->IsHitUI());
    run("move 360 700");
    run("release");
}

// At a win with steps left the pop-up flies from the step counter to the star bar with its particle
// trail playing; at the end the trail stops emitting and winds down while the pop-up stays shown.
TEST(UIMgrPlayTest, ThePopUpsTrailPlaysDuringTheFlightAndWindsDownAfter) {
    dunmarrow::playtest::Driver driver({});
    const auto run = [&](const std::string& line) {
        EXPECT_TRUE(nlohmann::json::parse(driver.Execute(line))["ok"].get<bool>()) << line;
    };
    run("wait 5");
    UI::PopFly* pop = UIMgr::Instance()->GetPage(UIPageId::Battle)->object().GetInChildren<UI::PopFly>(true);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(pop->vfx);
    EXPECT_FALSE(pop->vfx->object().activeSelf());  // hidden until a flight
    run("drag 2 4");                                // the first level's one move: won with steps left
    for (int i = 0; i < 60 && !pop->moving; ++i) run("wait 0.05");
    ASSERT_TRUE(pop->moving);
    run("wait 0.2");
    EXPECT_TRUE(pop->vfx->object().activeInHierarchy());
    EXPECT_TRUE(pop->vfx->isEmitting());
    EXPECT_GT(pop->vfx->particleCount(), 0);
    run("wait 0.4");
    EXPECT_FALSE(pop->moving);
    EXPECT_TRUE(pop->object().activeInHierarchy());
    EXPECT_FALSE(pop->vfx->isEmitting());
    EXPECT_TRUE(pop->vfx->isPlaying());  // what it made still lives
    run("wait 1");
    EXPECT_TRUE(pop->vfx->isStopped());
}

}  // namespace
}  // namespace Morvane
