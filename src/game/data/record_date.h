// A date and time as the record keeps it: the wall-clock time of the player's device, with the UTC
// offset of that moment when it was stamped from the clock. The never-stamped value is the minimum
// date, 0001-01-01 00:00:00, without offset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/clock.h"

namespace Morvane::Record {

struct RecordDate {
    static constexpr int kTicksPerSecond = 10'000'000;  // 100 ns ticks

    marrow::DateTime time{1, 1, 1, 0, 0, 0, 1};  // 0001-01-01 was a Monday
    int ticks = 0;                               // fraction of the second, 0 to kTicksPerSecond - 1
    std::optional<int> utcOffsetMinutes;         // set for a stamped local time

    // The clock's local time now, with its offset from the clock's UTC time.
    static RecordDate LocalNow(const marrow::Clock& clock);

    bool IsMinimum() const;
    // Seconds since 1970-01-01 UTC (the wall time taken as UTC when there is no offset).
    std::int64_t UtcSeconds() const;

    // "yyyy-MM-ddTHH:mm:ss", then ".f" (1 to 7 digits, trailing zeros dropped) when the fraction is
    // not 0, then "+hh:mm" or "-hh:mm" when there is an offset.
    std::string ToIso() const;
    // Reads the form above; also takes "Z" for an offset of 0. Nothing for any other text.
    static std::optional<RecordDate> FromIso(std::string_view text);

    friend bool operator==(const RecordDate& a, const RecordDate& b) {
        return a.time.SecondsSinceEpoch() == b.time.SecondsSinceEpoch() && a.ticks == b.ticks &&
               a.utcOffsetMinutes == b.utcOffsetMinutes;
    }
};

// A local time packed into 64 bits: the moment in UTC as 100 ns ticks since 0001-01-01 00:00:00 in
// the low 62 bits, and bit 63 set to say that it stood for a local time.
std::int64_t PackLocalDate(const marrow::DateTime& utc);
// The UTC moment of a packed date; nothing for 0 (never).
std::optional<marrow::DateTime> UnpackDate(std::int64_t packed);

}  // namespace Morvane::Record
