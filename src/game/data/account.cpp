#include "game/data/account.h"

#include <algorithm>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"

namespace Morvane::Record {
namespace {

constexpr std::size_t kOldIdLength = 15;  // birth date YYMMDD at offset 6
constexpr std::size_t kIdLength = 18;     // birth date YYYYMMDD at offset 6
constexpr std::size_t kBirthOffset = 6;
// The 15-digit form was issued to people born in the 1900s: its two-digit year is 19yy.
constexpr int kOldIdCentury = 1900;

bool ReadDigits(std::string_view text, int& out) {
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return !text.empty();
}

// The birth date of an ID number; nothing when it has none.
std::optional<marrow::DateTime> BirthDate(std::string_view id) {
    marrow::DateTime birth;
    bool read = false;
    if (id.size() == kOldIdLength) {
        read = ReadDigits(id.substr(kBirthOffset, 2), birth.year) &&
               ReadDigits(id.substr(kBirthOffset + 2, 2), birth.month) &&
               ReadDigits(id.substr(kBirthOffset + 4, 2), birth.day);
        birth.year += kOldIdCentury;
    } else if (id.size() == kIdLength) {
        read = ReadDigits(id.substr(kBirthOffset, 4), birth.year) &&
               ReadDigits(id.substr(kBirthOffset + 4, 2), birth.month) &&
               ReadDigits(id.substr(kBirthOffset + 6, 2), birth.day);
    }
    if (!read || !birth.Valid()) return std::nullopt;
    return birth;
}

}  // namespace

void Account::AddGold(std::int64_t num) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(gold, num, &sum))
        sum = num > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    gold = num > 0 ? std::min(sum, kMaxGold) : sum;
}

void Account::SetFirstDate() {
    if (firstLoginDate.IsMinimum()) firstLoginDate = RecordDate::LocalNow(marrow::Engine::Current().clock());
}

bool Account::IsFirstDay() const {
    if (firstLoginDate.IsMinimum()) return false;
    const marrow::Clock& clock = marrow::Engine::Current().clock();
    // A stamp with its offset is a moment, measured in UTC; one without (an edited file) is a
    // wall-clock time, measured against the wall clock.
    const std::int64_t elapsed =
        firstLoginDate.utcOffsetMinutes
            ? clock.UtcNow().SecondsSinceEpoch() - firstLoginDate.UtcSeconds()
            : clock.LocalNow().SecondsSinceEpoch() - firstLoginDate.time.SecondsSinceEpoch();
    return elapsed <= kFirstDaySeconds;
}

int Account::CalcAgeByidNum() {
    age = 0;
    const std::optional<marrow::DateTime> birth = BirthDate(idNum);
    if (!birth) {
        marrow::LogError(" Account GetAgeByidNum : 生日验证错误");
        return 0;
    }
    const marrow::DateTime today = marrow::Engine::Current().clock().LocalNow();
    age = today.year - birth->year;
    // The birthday of this year is still to come: compare month and day, not the day of the year,
    // which shifts by one after February in leap years.
    if (today.month < birth->month || (today.month == birth->month && today.day < birth->day)) --age;
    return age;
}

}  // namespace Morvane::Record
