/*
 * Masks names and ID numbers for display, tests a typed name for visible content and formats the
 * age notice. Masking and testing both rest on Characters, which cuts UTF-8 text into views of one
 * character each, so a multi-byte character is never split and counts as one star. The views point
 * into the caller's text and are used only while it is alive.
 */
#include "game/platform/real_name/real_name_text.h"

#include <fmt/format.h>

#include <vector>

namespace Morvane::RealNameText {
namespace {

// Splits UTF-8 text into its characters; a broken byte counts as one character of its own.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xE3 starts three bytes. A
        // stray continuation byte matches no pattern and gets length 1.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        // A sequence cut off by the end of the text falls back to one byte, which also keeps the
        // loop below from reading past the end.
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// Expects one piece from Characters, so the size alone selects the decoding. The bytes E3 80 80
// give 3 << 12, which is U+3000; a single byte, broken or not, yields its own value.
char32_t CodePoint(std::string_view character) {
    const auto byte = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[k]));
    };
    switch (character.size()) {
        case 2:
            return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3:
            return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        case 4:
            return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

// The white space of Unicode's White_Space property.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string Stars(std::size_t count) {
    return std::string(count, '*');
}

}  // namespace

std::string EncodeName(std::string_view realName) {
    const std::vector<std::string_view> characters = Characters(realName);
    if (characters.empty()) return {};
    // The empty case has returned above, so the subtraction can't wrap below zero. Three
    // characters become the first one and two stars.
    return std::string(characters.front()) + Stars(characters.size() - 1);
}

std::string EncodeID(std::string_view idNum) {
    const std::vector<std::string_view> characters = Characters(idNum);
    // At 8 characters or fewer the two kept ends would meet or overlap. With 18, the first 4 and
    // last 4 stay and 10 stars go between.
    if (characters.size() <= 2 * kIdKeptEachEnd) return std::string(idNum);
    std::string text;
    for (std::size_t i = 0; i < kIdKeptEachEnd; ++i) text += characters[i];
    text += Stars(characters.size() - 2 * kIdKeptEachEnd);
    for (std::size_t i = characters.size() - kIdKeptEachEnd; i < characters.size(); ++i)
        text += characters[i];
    return text;
}

bool IsRealNameValid(std::string_view realName) {
    for (std::string_view character : Characters(realName)) {
        if (!IsWhiteSpace(CodePoint(character))) return true;
    }
    return false;
}

std::string TimeLimitText(int age) {
    return fmt::format("根据国家要求，您的实名信息为{}岁，当前时段不允许进入游戏。", age);
}

}  // namespace Morvane::RealNameText
