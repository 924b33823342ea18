// The page manager and the widgets that pages carry, in the running game, through the playtest driver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/slider.h"
#include "engine/scene/object.h"
#include "game/core/engine_extension.h"
#include "game/ui/bg_scroller.h"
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

// The settings switches: a tap moves the knob (ToggleSlider) and plays its landing (ToggleAnimatorTrigger).
TEST(UIMgrPlayTest, ASettingsSwitchMovesItsKnobAndPlaysItsLanding) {
    dunmarrow::playtest::Driver driver({});
    const auto run = [&](const std::string& line) {
        EXPECT_TRUE(nlohmann::json::parse(driver.Execute(line))["ok"].get<bool>()) << line;
    };
    run("wait 5");
    run("tap Battle/btnSetting");
    run("wait 0.6");
    marrow::Object& page = UIMgr::Instance()->GetPage(UIPageId::Setting)->object();
    marrow::Object* sound = page.Find("bg/btnSound");
    ASSERT_NE(sound, nullptr);
    const auto* knob = sound->GetInChildren<marrow::Slider>();
    const auto* animator = sound->Get<marrow::Animator>();
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(knob->value(), 1);  // on, as the record has it
    run("tap btnSound");
    run("wait 0.05");
    EXPECT_EQ(knob->value(), 0);
    EXPECT_TRUE(EngineExtension::IsName(*animator, "off"));
    run("wait 0.5");
    run("tap btnSound");
    run("wait 0.05");
    EXPECT_EQ(knob->value(), 1);
    EXPECT_TRUE(EngineExtension::IsName(*animator, "on"));
}

// The result page's backdrop pattern drifts at its speed while the page shows.
TEST(UIMgrPlayTest, TheResultPagesPatternScrolls) {
    dunmarrow::playtest::Driver driver({});
    const auto run = [&](const std::string& line) {
        EXPECT_TRUE(nlohmann::json::parse(driver.Execute(line))["ok"].get<bool>()) << line;
    };
    run("wait 5");
    run("drag 2 4");
    run("wait 6");  // the result page is up
    marrow::Object* pattern = UIMgr::Instance()->GetPage(UIPageId::Settlement)->object().Find("pattern");
    ASSERT_NE(pattern, nullptr);
    ASSERT_TRUE(pattern->activeInHierarchy());
    const auto* scroller = pattern->Get<UI::BgScroller>();
    const auto* image = pattern->Get<marrow::RawImage>();
    ASSERT_NE(scroller, nullptr);
    const glm::vec2 before(image->uvRect.x, image->uvRect.y);
    run("wait 1");
    EXPECT_NEAR(image->uvRect.x - before.x, scroller->speedX, 0.02f);
    EXPECT_NEAR(image->uvRect.y - before.y, scroller->speedY, 0.02f);
}

}  // namespace
}  // namespace Morvane
