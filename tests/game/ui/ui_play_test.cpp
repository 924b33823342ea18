// The page manager in the running game, through the playtest driver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/canvas/graphic_raycaster.h"
#include "engine/scene/object.h"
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

}  // namespace
}  // namespace Morvane
