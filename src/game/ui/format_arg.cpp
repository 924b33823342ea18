/*
 * Turns one stored parameter into text, either in its own plain form or by a placeholder's format.
 * A format of one letter and up to two digits goes through the switch of standard formats; other
 * formats are read as a picture of digits. Most paths build the digits of the absolute value
 * first, then pad or group them, and add the minus sign last. Whole numbers stay in 64-bit
 * integers wherever they can, since a double would lose digits of large ones.
 */
#include "game/ui/format_arg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Morvane {
namespace {

// Digits of the default precision of the standard formats that take decimals ("F", "N", "P").
constexpr int kDefaultDecimals = 2;
// Digits after the point of the exponent format "E" when none are given.
constexpr int kDefaultExponentDecimals = 6;
// The exponent of "E" has at least this many digits: 1.5E+003.
constexpr int kExponentDigits = 3;

// "1234567" -> "1,234,567".
std::string Group(const std::string& digits) {
    // A comma goes in wherever the number of digits still to come is a multiple of three; i > 0
    // keeps one from leading "123". The input must be bare digits: a sign would be counted as one,
    // and "-123" would become "-,123".
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// The minimum is a lower bound and nothing is cut: "42" with minimum 5 gives "00042", with minimum
// 1 it stays "42".
std::string PadDigits(std::string digits, int minimum) {
    if (static_cast<int>(digits.size()) < minimum) {
        digits.insert(0, static_cast<std::size_t>(minimum) - digits.size(), '0');
    }
    return digits;
}

// "1.500000e+03" -> "1.500000E+003".
std::string DotNetExponent(std::string text, bool upper) {
    const std::size_t e = text.find_first_of("eE");
    // Text without an exponent passes unchanged, such as "0.5" from the general format, or "inf"
    // and "nan".
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    // Relies on fmt writing a sign after the "e", so the exponent's digits begin two characters
    // on.
    const char sign = text[e + 1] == '-' ? '-' : '+';
    std::string exponent = text.substr(e + 2);
    mantissa.push_back(upper ? 'E' : 'e');
    mantissa.push_back(sign);
    return mantissa.append(PadDigits(exponent, kExponentDigits));
}

// g++ 12 warns falsely about "-" + text at -O3; build it by appending.
std::string Negative(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + 1);
    out.push_back('-');
    out.append(digits);
    return out;
}

// Keeps a minus sign off a value that was rounded to nothing: -0.001 with two decimals is "0.00",
// not "-0.00". Empty text counts as zero too.
bool AllZeros(const std::string& digits) {
    return digits.find_first_not_of("0.,") == std::string::npos;
}

}  // namespace

// Used for percentages, exponents and the sign of floating-point values. Whole numbers beyond 2^53
// may be rounded here, which is why the digits of whole formats do not come from it.
double FormatArg::AsDouble() const {
    switch (kind_) {
        case Kind::Signed:
            return static_cast<double>(signed_);
        case Kind::Unsigned:
            return static_cast<double>(unsigned_);
        case Kind::Float:
            return static_cast<double>(float_);
        case Kind::Double:
            return double_;
        case Kind::Text:
            break;
    }
    return 0;
}

std::string FormatArg::ToText() const {
    switch (kind_) {
        case Kind::Signed:
            return std::to_string(signed_);
        case Kind::Unsigned:
            return std::to_string(unsigned_);
        case Kind::Float:
            return fmt::format("{}", float_);  // shortest text that reads back as the same float
        case Kind::Double:
            return fmt::format("{}", double_);
        case Kind::Text:
            break;
    }
    return text_;
}

// fitted is lowered on failure but never raised, so the caller must set it to true first; one flag
// can then serve several placeholders.
std::string FormatArg::ToText(std::string_view format, bool& fitted) const {
    if (format.empty() || !IsNumber()) return ToText();
    // Signed numbers are tested as integers; unsigned ones can never be negative, and a NaN
    // compares false.
    const bool negative = kind_ == Kind::Signed ? signed_ < 0 : AsDouble() < 0;
    // Whole-number digits without sign, exact even past the precision of a double.
    auto wholeDigits = [&] {
        if (kind_ == Kind::Unsigned) return std::to_string(unsigned_);
        // Negating in unsigned arithmetic is defined for the lowest 64-bit value as well, giving
        // 9223372036854775808, whereas negating it as signed would overflow.
        const std::uint64_t magnitude =
            signed_ < 0 ? 0 - static_cast<std::uint64_t>(signed_) : static_cast<std::uint64_t>(signed_);
        return std::to_string(magnitude);
    };
    // Fixed digits of |value| with that many decimals, and the value rounded so.
    auto fixed = [&](int decimals) {
        // A whole number has no fraction to round, so zeros are appended to its exact digits: 7
        // with two decimals is "7.00".
        if (IsWhole()) {
            std::string digits = wholeDigits();
            if (decimals > 0) {
                digits += '.';
                digits.append(static_cast<std::size_t>(decimals), '0');
            }
            return digits;
        }
        if (kind_ == Kind::Float) return fmt::format("{:.{}f}", std::fabs(float_), decimals);
        return fmt::format("{:.{}f}", std::fabs(double_), decimals);
    };
    // Looks at the digits after rounding, not at the value, to decide whether the sign is still
    // wanted.
    auto signedText = [&](const std::string& digits) {
        return negative && !AllZeros(digits) ? Negative(digits) : digits;
    };

    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const std::string_view rest = format.substr(1);
    // One letter and at most two digits, as in "D", "N0" or "F12". The format is not empty here,
    // so format[0] exists, and the cast to unsigned char keeps isalpha defined for bytes above
    // 127.
    const bool standard = std::isalpha(static_cast<unsigned char>(format[0])) && rest.size() <= 2 &&
                          rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (standard) {
        const bool hasPrecision = !rest.empty();
        // At most two digits reach atoi, so the precision lies between 0 and 99 and cannot
        // overflow.
        const int precision = hasPrecision ? std::atoi(std::string(rest).c_str()) : 0;
        switch (letter) {
            case 'D':
                // The break leaves the switch for the fallback after it, which lowers fitted and
                // gives the own text form.
                if (!IsWhole()) break;
                // The sign is not counted in the minimum: -5 with "D3" is "-005".
                return signedText(PadDigits(wholeDigits(), precision));
            case 'X': {
                if (!IsWhole()) break;
                // A negative number shows the bits of a 32-bit int when it fits one, as an int has.
                const bool fitsInt = kind_ == Kind::Signed && signed_ >= INT32_MIN && signed_ <= INT32_MAX;
                // The step through uint32_t stops sign extension: -1 gives FFFFFFFF rather than
                // sixteen Fs. A negative number below the 32-bit range shows all 64 bits.
                const std::uint64_t bits =
                    kind_ == Kind::Unsigned ? unsigned_
                    : fitsInt               ? static_cast<std::uint32_t>(static_cast<std::int32_t>(signed_))
                                            : static_cast<std::uint64_t>(signed_);
                // The case of the format letter decides the case of the digits: 255 is "ff" with
                // "x" and "00FF" with "X4".
                std::string hex = format[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
                return PadDigits(hex, precision);
            }
            case 'F':
                return signedText(fixed(hasPrecision ? precision : kDefaultDecimals));
            case 'N': {
                // Only the part before the point is grouped: 1234567.891 with "N2" is split into
                // "1234567" and ".89" and becomes "1,234,567.89". With "N0" there is no point, so
                // all the digits are the whole part and the tail is empty.
                std::string digits = fixed(hasPrecision ? precision : kDefaultDecimals);
                const std::size_t point = digits.find('.');
                const std::string whole = digits.substr(0, point);
                const std::string tail = point == std::string::npos ? "" : digits.substr(point);
                return signedText(Group(whole) + tail);
            }
            case 'P': {
                // The value is a share of one: 0.256 with "P1" is "25.6%", and -0.5 with "P0" is
                // "-50%".
                const double percent = std::fabs(AsDouble()) * 100.0;
                const std::string digits =
                    fmt::format("{:.{}f}", percent, hasPrecision ? precision : kDefaultDecimals);
                return signedText(digits) + "%";
            }
            case 'E': {
                const int decimals = hasPrecision ? precision : kDefaultExponentDecimals;
                // fmt writes the sign of the value itself here, so signedText is not needed: -1500
                // with "E2" is "-1.50E+003".
                return DotNetExponent(fmt::format("{:.{}e}", AsDouble(), decimals), format[0] == 'E');
            }
            case 'G':
            case 'R':
                if (!hasPrecision || IsWhole()) return ToText();
                return DotNetExponent(fmt::format("{:.{}g}", AsDouble(), precision), format[0] == 'G');
            default:
                break;
        }
        // Reached by "D" or "X" on a floating-point value and by letters without a case above:
        // 30.5 with "D2" gives "30.5" and fitted false.
        fitted = false;
        return ToText();
    }

    // A picture of digits: "0" a digit always written, "#" a digit written when needed, "." the
    // decimal point, "," grouping, "%" a percentage; other characters around them stand as they are.
    const std::size_t first = format.find_first_of("0#");
    // With no digit position there is nowhere to put the number, so the format itself is the
    // result and fitted is left as it was.
    if (first == std::string_view::npos) return std::string(format);
    const std::size_t last = format.find_last_of("0#.,");
    const std::string_view prefix = format.substr(0, first);
    // Example for 1234.5 with "#,##0.0#": the core is the entire format, the whole part "#,##0"
    // asks for grouping and at least one digit, and the fraction "0#" for one to two digits. The
    // rounded "1234.50" loses its last zero, and the result is "1,234.5".
    const std::string_view core = format.substr(first, last + 1 - first);
    const std::string_view suffix = format.substr(last + 1);
    const std::size_t point = core.find('.');
    const std::string_view wholePart = core.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? "" : core.substr(point + 1);
    const bool grouping = wholePart.find(',') != std::string_view::npos;
    const int minWhole = static_cast<int>(std::count(wholePart.begin(), wholePart.end(), '0'));
    const int minFraction = static_cast<int>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    const int maxFraction =
        minFraction + static_cast<int>(std::count(fractionPart.begin(), fractionPart.end(), '#'));
    // The sign stays in the prefix or suffix and is written from there, so only the multiplication
    // by 100 is left to do: 0.256 with "0.0%" gives "25.6%".
    const bool percent =
        prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos;

    std::string digits;
    if (percent) {
        digits = fmt::format("{:.{}f}", std::fabs(AsDouble()) * 100.0, maxFraction);
    } else {
        digits = fixed(maxFraction);
    }
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
    // Rounding produced maxFraction digits; trailing zeros are dropped down to the count of "0"
    // positions. With "0.##", 2 ends as "2", without a point.
    while (static_cast<int>(fraction.size()) > minFraction && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // For "0" the search finds nothing and returns npos, so the min erases the entire text. The
    // padding then brings back as many zeros as the picture asks for: 0.5 is "0.5" with "0.##" but
    // ".5" with "#.##".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // Padding comes before grouping, so that the added zeros are grouped too: 7 with "0,000" is
    // "0,007".
    whole = PadDigits(whole, minWhole);
    if (grouping) whole = Group(whole);
    std::string body = whole;
    if (!fraction.empty()) body.append(1, '.').append(fraction);
    // The body may be empty, as for -0.2 with "#"; AllZeros accepts that, so no lone minus sign is
    // written.
    if (negative && !AllZeros(body)) body = Negative(body);
    return std::string(prefix) + body + std::string(suffix);
}

}  // namespace Morvane
