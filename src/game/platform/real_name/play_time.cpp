/*
 * Bars or allows play by testing the adult flag, then the day, then the hour.
 */
#include "game/platform/real_name/play_time.h"

#include "game/core/time_util.h"

namespace Morvane::PlayTime {

bool IsHolidayOrWeekend(const marrow::DateTime& day) {
    // A holiday opens the day without the working-weekend test.
    return TimeUtil::IsHoliday(day) || (TimeUtil::IsPlayDay(day) && !TimeUtil::IsWorkingWeekend(day));
}

bool IsPlayTimeOver(bool isAdult, const marrow::DateTime& now) {
    if (isAdult) return false;
    if (!IsHolidayOrWeekend(now)) return true;
    return now.hour != kMinorPlayHour;
}

}  // namespace Morvane::PlayTime
