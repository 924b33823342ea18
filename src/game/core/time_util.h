// Time helpers of the game: pausing through the engine's time scale, "yyyy-MM-dd" date texts, day
// counts, durations, and the calendar tests of the minors' play-time gate.
//
// Dates come from the engine's clock (the host's), never from the system, so a run can be replayed.
// The holiday and working-weekend tables cover 2021 only: outside that year no day is either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"

namespace Morvane {

class TimeUtil {
public:
    // The time scale that PauseGame(false) restores; 1 at start.
    static float timeScaleNow;
    static const std::vector<std::string> workingWeekends;  // the 7 working weekend days of 2021
    static const std::vector<std::string> holidays;         // the 31 public-holiday days of 2021

    // Pausing remembers the scale (unless the game is paused already); resuming restores it.
    static void PauseGame(bool isPause);
    static void ChangeGameSpeed(float ratio);

    static std::string GetDateStr();     // today, local time
    static std::string GetDateStrUTC();  // today, universal time
    static std::string DateToStr(const marrow::DateTime& date);
    // Parses "yyyy-MM-dd"; throws std::invalid_argument for a text that is no date.
    static marrow::DateTime StringToDateTime(std::string_view dateString);
    // Whole days from the first date to the second (negative when the second is earlier).
    static int GetDaysPass(std::string_view dateString, std::string_view dateStringNext);
    static bool IsNextDay(std::string_view dateString, std::string_view dateStringNext);
    static float GetWeekNum() { return 0; }

    // "hh:mm:ss", with "d." before it from one day on (90061 s -> "1.01:01:01").
    static std::string DurationToString(int duration);
    // Minutes (of the hour) and seconds, unpadded: 65 s -> "1:5", 3605 s -> "0:5".
    static std::string DurationToStringMin(int duration);
    static int DurationToDay(int duration);

    static bool IsPlayDay(const marrow::DateTime& date);  // Friday, Saturday or Sunday
    static bool IsPlayDay(std::string_view date);
    static bool IsWeekend(const marrow::DateTime& date);  // Saturday or Sunday
    static bool IsWeekend(std::string_view date);
    static bool IsHoliday(const marrow::DateTime& date);
    static bool IsHoliday(std::string_view date);  // exact text match against the table
    static bool IsWorkingWeekend(const marrow::DateTime& date);
    static bool IsWorkingWeekend(std::string_view date);
};

}  // namespace Morvane
