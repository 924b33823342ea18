/*
 * Controls the engine's time scale and answers questions about calendar dates and durations.
 * PauseGame and ChangeGameSpeed share timeScaleNow, the scale to return to after a pause. Date
 * texts are parsed by StringToDateTime, which rejects malformed input, and day differences and
 * weekday tests build on it. The holiday and working-weekend tests compare text with the tables
 * instead, so DateTime values pass through DateToStr first.
 */
#include "game/core/time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "game/core/statics.h"

namespace Morvane {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;

// Fills the weekday from the date, as DateTime keeps it as a field of its own.
marrow::DateTime WithWeekday(marrow::DateTime date) {
    // Going through the day count derives the weekday from year, month and day alone, whatever the
    // field held before.
    date.weekday = marrow::DateTime::FromSecondsSinceEpoch(date.DaysSinceEpoch() * kSecondsPerDay).weekday;
    return date;
}

bool ReadNumber(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "1a" stops at the letter and fails, as does an empty text.
    // A minus sign is accepted here, so range checks are left to the caller.
    return ec == std::errc() && ptr == end;
}

bool Contains(const std::vector<std::string>& table, std::string_view date) {
    return std::find(table.begin(), table.end(), date) != table.end();
}

// The initialiser is run for its side effect: it registers the reset of timeScaleNow once, during
// static initialisation.
const bool g_registered = [] {
    GameStatics::AtReset([] { TimeUtil::timeScaleNow = 1; });
    return true;
}();

}  // namespace

float TimeUtil::timeScaleNow = 1;

// Entries must be zero-padded exactly as DateToStr writes them, because lookups compare text.
const std::vector<std::string> TimeUtil::holidays = {
    "2021-01-01", "2021-01-02", "2021-01-03", "2021-02-11", "2021-02-12", "2021-02-13", "2021-02-14",
    "2021-02-15", "2021-02-16", "2021-02-17", "2021-04-03", "2021-04-04", "2021-04-05", "2021-05-01",
    "2021-05-02", "2021-05-03", "2021-05-04", "2021-05-05", "2021-06-12", "2021-06-13", "2021-06-14",
    "2021-09-19", "2021-09-20", "2021-09-21", "2021-10-01", "2021-10-02", "2021-10-03", "2021-10-04",
    "2021-10-05", "2021-10-06", "2021-10-07",
};

const std::vector<std::string> TimeUtil::workingWeekends = {
    "2021-02-07", "2021-02-20", "2021-04-25", "2021-05-08", "2021-09-18", "2021-09-26", "2021-10-09",
};

void TimeUtil::PauseGame(bool isPause) {
    (void)g_registered;
    marrow::Engine& engine = marrow::Engine::Current();
    if (isPause) {
        // A second pause must not store the 0 set by the first. At speed 2, pausing twice keeps 2
        // in timeScaleNow, and resuming gives 2 back.
        if (engine.timeScale() != 0) {
            timeScaleNow = engine.timeScale();
            engine.SetTimeScale(0);
        }
    } else {
        // Resuming without a pause also applies timeScaleNow, replacing a scale that was set
        // directly on the engine.
        engine.SetTimeScale(timeScaleNow);
    }
}

void TimeUtil::ChangeGameSpeed(float ratio) {
    // The remembered scale changes along with the engine's, so PauseGame(false) returns to the new
    // speed and not to an older one.
    timeScaleNow = ratio;
    marrow::Engine::Current().SetTimeScale(ratio);
}

std::string TimeUtil::GetDateStr() {
    return DateToStr(marrow::Engine::Current().clock().LocalNow());
}

std::string TimeUtil::GetDateStrUTC() {
    return DateToStr(marrow::Engine::Current().clock().UtcNow());
}

std::string TimeUtil::DateToStr(const marrow::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

marrow::DateTime TimeUtil::StringToDateTime(std::string_view dateString) {
    marrow::DateTime date;
    // The length is tested first, which keeps the indexing and the substr calls below in range.
    // "2021-1-5" has 8 characters and is refused.
    const bool shaped = dateString.size() == 10 && dateString[4] == '-' && dateString[7] == '-';
    if (!shaped || !ReadNumber(dateString.substr(0, 4), date.year) ||
        !ReadNumber(dateString.substr(5, 2), date.month) || !ReadNumber(dateString.substr(8, 2), date.day) ||
        !date.Valid()) {
        throw std::invalid_argument("not a date of the form yyyy-MM-dd");
    }
    return WithWeekday(date);
}

int TimeUtil::GetDaysPass(std::string_view dateString, std::string_view dateStringNext) {
    // Day counts since the epoch carry across month and year ends: "2021-02-28" to "2021-03-01"
    // gives 1.
    return static_cast<int>(StringToDateTime(dateStringNext).DaysSinceEpoch() -
                            StringToDateTime(dateString).DaysSinceEpoch());
}

bool TimeUtil::IsNextDay(std::string_view dateString, std::string_view dateStringNext) {
    return GetDaysPass(dateString, dateStringNext) == 1;
}

std::string TimeUtil::DurationToString(int duration) {
    // For 93784 s this gives 1 day, then 7384 s left for 2 hours, 184 s for 3 minutes, and 4
    // seconds: "1.02:03:04". At 86399 s days is 0 and the text is "23:59:59".
    const int days = duration / kSecondsPerDay;
    const int hours = duration % kSecondsPerDay / kSecondsPerHour;
    const int minutes = duration % kSecondsPerHour / kSecondsPerMinute;
    const int seconds = duration % kSecondsPerMinute;
    std::string text = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return days > 0 ? fmt::format("{}.{}", days, text) : text;
}

std::string TimeUtil::DurationToStringMin(int duration) {
    return fmt::format("{}:{}", duration % kSecondsPerHour / kSecondsPerMinute, duration % kSecondsPerMinute);
}

int TimeUtil::DurationToDay(int duration) {
    // Integer division drops the part day: 86399 gives 0, 86400 gives 1.
    return duration / kSecondsPerDay;
}

bool TimeUtil::IsPlayDay(const marrow::DateTime& date) {
    // The weekday is worked out afresh, so callers may pass a date whose weekday field was never
    // filled.
    const int weekday = WithWeekday(date).weekday;
    return weekday == kFriday || weekday == kSaturday || weekday == kSunday;
}

bool TimeUtil::IsPlayDay(std::string_view date) {
    // A malformed text throws here, whereas the text forms of IsHoliday and IsWorkingWeekend
    // simply return false for it.
    return IsPlayDay(StringToDateTime(date));
}

bool TimeUtil::IsWeekend(const marrow::DateTime& date) {
    const int weekday = WithWeekday(date).weekday;
    return weekday == kSaturday || weekday == kSunday;
}

bool TimeUtil::IsWeekend(std::string_view date) {
    return IsWeekend(StringToDateTime(date));
}

bool TimeUtil::IsHoliday(const marrow::DateTime& date) {
    return Contains(holidays, DateToStr(date));
}

bool TimeUtil::IsHoliday(std::string_view date) {
    // The text is not parsed, so "2021-1-1" does not match "2021-01-01".
    return Contains(holidays, date);
}

bool TimeUtil::IsWorkingWeekend(const marrow::DateTime& date) {
    return Contains(workingWeekends, DateToStr(date));
}

bool TimeUtil::IsWorkingWeekend(std::string_view date) {
    return Contains(workingWeekends, date);
}

}  // namespace Morvane
