#include "game/platform/real_name/id_card.h"

#include <array>

namespace Morvane::IdCard {
namespace {

constexpr std::string_view kProvinceCodes =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x9"
    "1";
// Weights of the first 17 digits, and the check character of each remainder modulo 11.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckChars = "10x98765432";
constexpr int kCheckModulus = 11;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return !text.empty();
}

// Digits that read as a number with no leading zero (so of the full width).
bool FullWidthNumber(std::string_view text) {
    return AllDigits(text) && text.front() != '0';
}

int ReadDigits(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::optional<marrow::DateTime> ReadDate(std::string_view digits) {
    if (!AllDigits(digits)) return std::nullopt;
    marrow::DateTime date;
    if (digits.size() == 8) {
        date.year = ReadDigits(digits.substr(0, 4));
        date.month = ReadDigits(digits.substr(4, 2));
        date.day = ReadDigits(digits.substr(6, 2));
    } else if (digits.size() == 6) {
        const int yy = ReadDigits(digits.substr(0, 2));
        date.year = kOldIdCentury + yy;
        date.month = ReadDigits(digits.substr(2, 2));
        date.day = ReadDigits(digits.substr(4, 2));
    } else {
        return std::nullopt;
    }
    if (!date.Valid()) return std::nullopt;
    date.weekday = marrow::DateTime::FromSecondsSinceEpoch(date.SecondsSinceEpoch()).weekday;
    return date;
}

}  // namespace

std::optional<char> CheckChar(std::string_view first17) {
    if (first17.size() != kWeights.size() || !AllDigits(first17)) return std::nullopt;
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) sum += (first17[i] - '0') * kWeights[i];
    return kCheckChars[static_cast<std::size_t>(sum % kCheckModulus)];
}

bool IsProvinceCode(std::string_view two) {
    if (two.size() != 2 || !AllDigits(two)) return false;
    // Codes sit at every third place of the table, so a match must start there.
    for (std::size_t at = 0; at + 2 <= kProvinceCodes.size(); at += 3) {
        if (kProvinceCodes.substr(at, 2) == two) return true;
    }
    return false;
}

Check18 CheckIDCard18(std::string_view id) {
    if (id.size() != kLength18) return Check18::Digits;
    const char last = id.back();
    if (!FullWidthNumber(id.substr(0, 17)) || !(IsDigit(last) || last == 'x' || last == 'X')) {
        return Check18::Digits;
    }
    if (!IsProvinceCode(id.substr(0, 2))) return Check18::Province;
    if (!ReadDate(id.substr(kBirthOffset, 8))) return Check18::Birthday;
    const char lower = last == 'X' ? 'x' : last;
    if (CheckChar(id.substr(0, 17)) != lower) return Check18::CheckChar;
    return Check18::Valid;
}

bool CheckIDCard15(std::string_view id) {
    return id.size() == kLength15 && FullWidthNumber(id) && IsProvinceCode(id.substr(0, 2)) &&
           ReadDate(id.substr(kBirthOffset, 6)).has_value();
}

std::optional<marrow::DateTime> BirthDate(std::string_view id) {
    if (id.size() == kLength18) return ReadDate(id.substr(kBirthOffset, 8));
    if (id.size() == kLength15) return ReadDate(id.substr(kBirthOffset, 6));
    return std::nullopt;
}

int AgeOn(const marrow::DateTime& birth, const marrow::DateTime& today) {
    int age = today.year - birth.year;
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
    return age;
}

}  // namespace Morvane::IdCard
