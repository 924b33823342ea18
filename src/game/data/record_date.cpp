#include "game/data/record_date.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace Morvane::Record {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kFractionDigits = 7;
constexpr std::uint64_t kLocalKindBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// Seconds from 0001-01-01 to 1970-01-01.
const std::int64_t kEpochFromYearOne = -marrow::DateTime{1, 1, 1}.SecondsSinceEpoch();

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + count, out);
    return true;
}

}  // namespace

RecordDate RecordDate::LocalNow(const marrow::Clock& clock) {
    RecordDate date;
    date.time = clock.LocalNow();
    const std::int64_t offset = date.time.SecondsSinceEpoch() - clock.UtcNow().SecondsSinceEpoch();
    // Offsets are whole minutes; round, as the two readings of the clock may straddle a second.
    date.utcOffsetMinutes = static_cast<int>(
        (offset + (offset >= 0 ? kSecondsPerMinute / 2 : -kSecondsPerMinute / 2)) / kSecondsPerMinute);
    return date;
}

bool RecordDate::IsMinimum() const {
    return time.year == 1 && time.month == 1 && time.day == 1 && time.hour == 0 && time.minute == 0 &&
           time.second == 0 && ticks == 0;
}

std::int64_t RecordDate::UtcSeconds() const {
    return time.SecondsSinceEpoch() - std::int64_t{utcOffsetMinutes.value_or(0)} * kSecondsPerMinute;
}

std::string RecordDate::ToIso() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day,
                                   time.hour, time.minute, time.second);
    if (ticks != 0) {
        std::string fraction = fmt::format("{:07}", ticks);
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    if (utcOffsetMinutes) {
        const int minutes = std::abs(*utcOffsetMinutes);
        text += fmt::format("{}{:02}:{:02}", *utcOffsetMinutes < 0 ? '-' : '+', minutes / kMinutesPerHour,
                            minutes % kMinutesPerHour);
    }
    return text;
}

std::optional<RecordDate> RecordDate::FromIso(std::string_view text) {
    RecordDate date;
    marrow::DateTime& t = date.time;
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || !Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) ||
        !Digits(text, 8, 2, t.day) || !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) ||
        !Digits(text, 17, 2, t.second) || !t.Valid()) {
        return std::nullopt;
    }
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > kFractionDigits) return std::nullopt;
            date.ticks = date.ticks * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < kFractionDigits; ++i) date.ticks *= 10;
    }
    if (at < text.size() && text[at] == 'Z') {
        date.utcOffsetMinutes = 0;
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int hours = 0, minutes = 0;
        if (at + 6 != text.size() || text[at + 3] != ':' || !Digits(text, at + 1, 2, hours) ||
            !Digits(text, at + 4, 2, minutes) || hours > 14 || minutes >= kMinutesPerHour) {
            return std::nullopt;
        }
        date.utcOffsetMinutes = (text[at] == '-' ? -1 : 1) * (hours * kMinutesPerHour + minutes);
        at += 6;
    }
    if (at != text.size()) return std::nullopt;
    t = marrow::DateTime::FromSecondsSinceEpoch(t.SecondsSinceEpoch());  // fills the weekday
    return date;
}

std::int64_t PackLocalDate(const marrow::DateTime& utc) {
    const auto ticks =
        static_cast<std::uint64_t>(utc.SecondsSinceEpoch() + kEpochFromYearOne) * RecordDate::kTicksPerSecond;
    return static_cast<std::int64_t>((ticks & kTicksMask) | kLocalKindBit);
}

std::optional<marrow::DateTime> UnpackDate(std::int64_t packed) {
    if (packed == 0) return std::nullopt;
    const std::uint64_t ticks = static_cast<std::uint64_t>(packed) & kTicksMask;
    const auto seconds = static_cast<std::int64_t>(ticks / RecordDate::kTicksPerSecond);
    return marrow::DateTime::FromSecondsSinceEpoch(seconds - kEpochFromYearOne);
}

}  // namespace Morvane::Record
