// Rules of the resident ID number (GB 11643-1999): the 18-character form with its check character
// and the older 15-digit form, the birth date they carry and the age on a given day. Free functions
// that need no scene; RealNameMgr logs their verdicts.
//
// The 18-character form: 6 digits of region (the first two a province code), the birth date
// yyyyMMdd, 3 digits of sequence, and a check character 0-9 or x computed from the first 17.
// The 15-digit form: 6 digits of region, the birth date yyMMdd and 3 digits of sequence.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/clock.h"

namespace Morvane::IdCard {

constexpr std::size_t kLength18 = 18;
constexpr std::size_t kLength15 = 15;
// Characters before the birth date, in both forms.
constexpr std::size_t kBirthOffset = 6;
// The 15-digit form was issued to people born in the 1900s: its two-digit year is 19yy, the same
// reading as the record's age computation (Account::CalcAgeByidNum), so a number that passes has an
// age.
constexpr int kOldIdCentury = 1900;
// Whole years from which a player counts as an adult.
constexpr int kAdultAge = 18;

// Which step of the 18-character check a number failed, or Valid.
enum class Check18 { Valid, Digits, Province, Birthday, CheckChar };

// The check character of the first 17 digits: '0'..'9' or 'x' (lower case); nothing when the text
// is not 17 digits.
std::optional<char> CheckChar(std::string_view first17);

// Whether the two characters are one of the 35 province codes.
bool IsProvinceCode(std::string_view two);

Check18 CheckIDCard18(std::string_view id);
bool CheckIDCard15(std::string_view id);

// The birth date in a 15- or 18-character number; nothing when it holds no valid date there.
std::optional<marrow::DateTime> BirthDate(std::string_view id);

// Whole years from birth to today: one less while this year's birthday (month and day) is still
// to come. Someone born on 29 February turns a year older on 1 March in common years.
int AgeOn(const marrow::DateTime& birth, const marrow::DateTime& today);

}  // namespace Morvane::IdCard
