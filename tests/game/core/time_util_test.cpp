// Dates, durations, the 2021 calendar of the play-time gate, and pausing.
#include "game/core/time_util.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace Morvane::testing {
namespace {

using TimeUtilTest = CoreFixture;

TEST_F(TimeUtilTest, PausingTwiceAndResumingOnceRestoresTheScaleBeforeThePause) {
    TimeUtil::ChangeGameSpeed(1.5f);
    TimeUtil::PauseGame(true);
    EXPECT_EQ(engine().timeScale(), 0);
    // The scale is already 0 here. Storing it again would overwrite the saved 1.5, and the resume
    // would leave the game stopped. Pauses are not counted either: one resume ends both.
    TimeUtil::PauseGame(true);
    TimeUtil::PauseGame(false);
    EXPECT_EQ(engine().timeScale(), 1.5f);
}

TEST_F(TimeUtilTest, DatesComeFromTheEngineClock) {
    EXPECT_EQ(TimeUtil::GetDateStr(), "2021-10-01");
    // Moves the local time past midnight and leaves the UTC time alone, so the two date texts
    // differ by a day.
    clock.local = marrow::DateTime{2021, 10, 2, 0, 30, 0};
    EXPECT_EQ(TimeUtil::GetDateStr(), "2021-10-02");
    EXPECT_EQ(TimeUtil::GetDateStrUTC(), "2021-10-01");
}

TEST_F(TimeUtilTest, DayCountsAndDateTexts) {
    // 2021 is no leap year, so the days counted are 28 February, 1 March and 2 March. The next
    // line runs backwards and gives a negative count.
    EXPECT_EQ(TimeUtil::GetDaysPass("2021-02-27", "2021-03-02"), 3);
    EXPECT_EQ(TimeUtil::GetDaysPass("2021-03-02", "2020-03-02"), -365);
    EXPECT_TRUE(TimeUtil::IsNextDay("2020-12-31", "2021-01-01"));
    EXPECT_FALSE(TimeUtil::IsNextDay("2021-01-01", "2021-01-03"));
    // The first text has the right form but names a day that 2021 does not have; the others break
    // the yyyy-MM-dd form itself.
    for (const char* bad : {"2021-02-29", "2021-1-01", "20211001", "yyyy-MM-dd", ""}) {
        EXPECT_THROW(TimeUtil::StringToDateTime(bad), std::invalid_argument) << bad;
    }
}

TEST_F(TimeUtilTest, Durations) {
    struct Case {
        int seconds;
        const char* full;
        const char* minutes;
    };
    // The full text pads its fields and puts days before a dot: 90061 is 86400 + 3600 + 60 + 1, so
    // "1.01:01:01". The short text pads nothing and drops whole hours, so 3605 gives "0:5".
    const Case cases[] = {
        {59, "00:00:59", "0:59"},  {65, "00:01:05", "1:5"},   {600, "00:10:00", "10:0"},
        {3600, "01:00:00", "0:0"}, {3605, "01:00:05", "0:5"}, {90061, "1.01:01:01", "1:1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::DurationToString(c.seconds), c.full);
        EXPECT_EQ(TimeUtil::DurationToStringMin(c.seconds), c.minutes);
    }
    // One second short of two days counts as one day: the division rounds down.
    EXPECT_EQ(TimeUtil::DurationToDay(2 * 86400 - 1), 1);
}

TEST_F(TimeUtilTest, TheCalendarOf2021) {
    struct Case {
        const char* date;
        bool playDay, weekend, holiday, workingWeekend;
    };
    // The flags are independent. A worked Saturday is still a weekend and a play day, while a
    // holiday on a Wednesday is no play day.
    const Case cases[] = {
        {"2021-10-01", true, false, true, false},   // Friday and holiday
        {"2021-10-06", false, false, true, false},  // Wednesday in the holiday week
        {"2021-10-09", true, true, false, true},    // Saturday worked
        {"2021-10-10", true, true, false, false},  {"2021-10-13", false, false, false, false},
        {"2021-02-11", false, false, true, false},  // Thursday, spring festival
        {"2022-10-01", true, true, false, false},   // outside 2021: no holidays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(TimeUtil::IsPlayDay(std::string_view(c.date)), c.playDay);
        EXPECT_EQ(TimeUtil::IsWeekend(std::string_view(c.date)), c.weekend);
        EXPECT_EQ(TimeUtil::IsHoliday(std::string_view(c.date)), c.holiday);
        EXPECT_EQ(TimeUtil::IsWorkingWeekend(std::string_view(c.date)), c.workingWeekend);
        EXPECT_EQ(TimeUtil::IsHoliday(TimeUtil::StringToDateTime(c.date)), c.holiday);
        EXPECT_EQ(TimeUtil::IsWorkingWeekend(TimeUtil::StringToDateTime(c.date)), c.workingWeekend);
    }
    // The sizes catch a date added to or dropped from the lists that no row above looks up.
    EXPECT_EQ(TimeUtil::holidays.size(), 31u);
    EXPECT_EQ(TimeUtil::workingWeekends.size(), 7u);
}

}  // namespace
}  // namespace Morvane::testing
