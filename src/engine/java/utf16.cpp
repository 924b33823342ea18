/*
 * Converts text one code point at a time: each direction decodes to a char32_t and then encodes
 * that in the other form. Malformed input is replaced while decoding, so the encoding steps
 * receive only valid code points and need no checks of their own.
 */
#include "engine/java/utf16.h"

#include <cstdint>

namespace marrow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at text[i] and moves i past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    // The index is not checked here, so i must be below text.size(). Every path moves i by at
    // least one byte, which lets the loop in Utf8ToUtf16 end.
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // the smallest code point that needs this many bytes (no overlong forms)
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = kSupplementaryFirst;
    } else {
        // A stray continuation byte or a byte from 0xF8 up cannot start a sequence, so it alone is
        // replaced.
        ++i;
        return kReplacement;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || !IsContinuation(static_cast<unsigned char>(text[j]))) {
            // Stops at the byte that broke the sequence, not past it, so that byte is decoded
            // afresh: E4 41 gives U+FFFD and then "A".
            i = j;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E4 B8 8B goes from 0x4 to 0x138 to 0x4E0B.
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    i = j;
    // C0 80 decodes to 0, below its least of 0x80, and ED A0 80 decodes to the surrogate 0xD800.
    // Each such sequence is consumed whole and gives one U+FFFD.
    if (cp < least || cp > kMaxCodePoint || (cp >= kSurrogateFirst && cp <= kSurrogateLast))
        return kReplacement;
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < kSupplementaryFirst) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp < kSupplementaryFirst) {
            out += static_cast<char16_t>(cp);
        } else {
            // For U+1F600, v is 0xF600, which splits into 0x3D and 0x200 and gives the pair D83D
            // DE00.
            const char32_t v = cp - kSupplementaryFirst;
            out += static_cast<char16_t>(kSurrogateFirst + (v >> 10));
            out += static_cast<char16_t>(kLowSurrogateFirst + (v & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // One unit needs at most three bytes, and a surrogate pair needs four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        char32_t cp = unit;
        if (unit >= kSurrogateFirst && unit <= kSurrogateLast) {
            const bool high = unit < kLowSurrogateFirst;
            // The bounds test comes before the look at the next unit. A high surrogate at the end,
            // or one without a low one after it, is replaced alone, and the next unit is still
            // read normally.
            if (high && i + 1 < text.size() && text[i + 1] >= kLowSurrogateFirst &&
                text[i + 1] <= kSurrogateLast) {
                cp = kSupplementaryFirst + ((unit - kSurrogateFirst) << 10) +
                     (text[i + 1] - kLowSurrogateFirst);
                // Skips the low half; the loop's own step passes the high one.
                ++i;
            } else {
                cp = kReplacement;
            }
        }
        EncodeUtf8(cp, out);
    }
    return out;
}

}  // namespace marrow
