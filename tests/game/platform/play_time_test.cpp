/*
 * Checks when minors are stopped from playing and what the stop does on screen. One table of local
 * times and expected answers drives two tests: the first puts the same question to the manager and
 * to the plain PlayTime function, the second runs the manager's check in a fresh game for each row
 * and reads the pane and the analytics scene. The other tests cover a manager without a UI
 * template and one made on first use.
 */
#include "game/platform/real_name/play_time.h"

#include <gtest/gtest.h>

#include "real_name_fixture.h"

namespace Morvane::testing {
namespace {

using PlayTimeTest = RealNameFixture;

// For a minor, the rows are open only from 20:00:00 to 20:59:59 on a Friday, Saturday, Sunday or
// holiday that is not worked: 9 October 2021 at 20:30 is a Saturday and still closed.
struct GateCase {
    const char* what;
    marrow::DateTime now;
    bool adult;
    bool over;
};

// October 2021: the 1st to the 7th are holidays, the 9th is a Saturday worked in their place.
const GateCase kGateCases[] = {
    {"Saturday, in the hour", {2021, 10, 16, 20, 30, 0}, false, false},
    {"Saturday, its first second", {2021, 10, 16, 20, 0, 0}, false, false},
    {"Saturday, its last second", {2021, 10, 16, 20, 59, 59}, false, false},
    {"Saturday, a minute early", {2021, 10, 16, 19, 59, 0}, false, true},
    {"Saturday, after the hour", {2021, 10, 16, 21, 0, 0}, false, true},
    {"Friday, in the hour", {2021, 10, 15, 20, 30, 0}, false, false},
    {"Sunday, in the hour", {2021, 10, 17, 20, 30, 0}, false, false},
    {"Thursday, in the hour", {2021, 10, 14, 20, 30, 0}, false, true},
    {"Monday holiday, in the hour", {2021, 10, 4, 20, 15, 0}, false, false},
    {"Monday holiday, in the morning", {2021, 10, 4, 10, 0, 0}, false, true},
    {"Saturday worked as a weekday", {2021, 10, 9, 20, 30, 0}, false, true},
    {"Sunday worked as a weekday", {2021, 9, 26, 20, 30, 0}, false, true},
    {"a Saturday of 2022, no tables", {2022, 10, 1, 20, 30, 0}, false, false},
    {"a Monday of 2022, no holiday", {2022, 10, 3, 20, 30, 0}, false, true},
    {"adult, Thursday morning", {2021, 10, 14, 9, 0, 0}, true, false},
    {"adult, worked Sunday at night", {2021, 9, 26, 23, 0, 0}, true, false},
};

TEST_F(PlayTimeTest, TheGateFollowsTheDayAndTheHour) {
    RealNameMgr& mgr = MakeManager(false);
    for (const GateCase& c : kGateCases) {
        clock.local = c.now;
        mgr.isAdult = c.adult;
        EXPECT_EQ(mgr.IsPlayTimeOver(), c.over) << c.what;
        EXPECT_EQ(PlayTime::IsPlayTimeOver(c.adult, c.now), c.over) << c.what;
    }
}

TEST_F(PlayTimeTest, AStoppedMinorSeesTheTimeLimitPaneAndTheRoadBecomesChange) {
    for (const GateCase& c : kGateCases) {
        // A new game for each row, so that a pane opened by one row cannot still be showing in the
        // next.
        StartGame();
        clock.local = c.now;
        RealNameMgr& mgr = MakeManager();
        mgr.isAdult = c.adult;
        mgr.CheckPlayTimeOver();
        ASSERT_TRUE(mgr.uiScript);
        EXPECT_EQ(mgr.uiScript->object().activeSelf(), c.over) << c.what;
        if (c.over) {
            EXPECT_EQ(mgr.uiScript->shownPane(), RealNameUIPageId::TimeLimit);
            EXPECT_TRUE(mgr.uiScript->panes[RealNameUIPageId::TimeLimit]->activeSelf());
            EXPECT_FALSE(mgr.uiScript->panes[RealNameUIPageId::Register]->activeSelf());
        }
        EXPECT_EQ(mgr.analyticsScene, c.over ? "change" : "login") << c.what;
    }
}

// The fixture's clock stands at Thursday 10:00, so a minor is stopped; the scene becomes "change"
// even with no UI to show it.
TEST_F(PlayTimeTest, WithoutATemplateTheGateChangesNothingOnScreen) {
    RealNameMgr& mgr = MakeManager(false);
    mgr.isAdult = false;
    mgr.CheckPlayTimeOver();
    EXPECT_FALSE(mgr.uiScript);
    EXPECT_EQ(mgr.analyticsScene, "change");
}

TEST_F(PlayTimeTest, AManagerMadeOnFirstUseIsAnAdultWithoutARegistration) {
    RealNameMgr* mgr = RealNameMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->isAdult);
    EXPECT_FALSE(mgr->IsPlayTimeOver());
}

}  // namespace
}  // namespace Morvane::testing
