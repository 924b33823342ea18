// The minors' play-time rule: a minor may play only on public holidays and on Fridays, Saturdays
// and Sundays that are no make-up working days, from 20:00:00 to 20:59:59 local time. Adults play
// at any time. Free functions over a given local date and time; RealNameMgr asks them with the
// engine clock's.
#pragma once

#include "engine/scene/clock.h"

namespace Morvane::PlayTime {

// The one hour of the day (local time, 0-23) in which a minor may play on an open day.
constexpr int kMinorPlayHour = 20;

// Whether the day is open to minors: a holiday, or a play day that is not a working weekend day.
bool IsHolidayOrWeekend(const marrow::DateTime& day);

// Whether a player may not play now.
bool IsPlayTimeOver(bool isAdult, const marrow::DateTime& now);

}  // namespace Morvane::PlayTime
