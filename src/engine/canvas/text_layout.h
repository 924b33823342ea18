// Lays text out in a box: rich-text tags, line breaking (with the rules of Chinese typesetting),
// alignment and shrinking to fit. Pure functions over a Font, so they are tested without a scene.
//
// Units are those of the box (canvas units); the font is asked for sizes in the same units.
//
// Line breaking: a line may break after a space, between two CJK characters, or between CJK and other
// text, but never inside a run of letters and digits, and never so that a line starts with closing
// punctuation (。，、！？）」 ...) or ends with opening punctuation (（「《 ...). A word longer than the
// box breaks where it overflows.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/font.h"

namespace marrow {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

std::span<const std::pair<std::string_view, TextAlignment>> EnumEntries(TextAlignment);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// A character with the colour that rich-text tags gave it ('\n' breaks the line).
struct StyledChar {
    char32_t c;
    glm::vec4 color;
};

// Reads the tags <br>, <color=#RRGGBB[AA]>...</color>, and drops <b>, <i> and their ends. Anything
// else in angle brackets stays as text.
std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 color, bool rich);
// The text without tags, with '\n' for line breaks.
std::string PlainText(std::string_view text, bool rich);

bool CannotStartLine(char32_t c);
bool CannotEndLine(char32_t c);

struct TextSettings {
    float fontSize = 32;
    float lineSpacing = 1;  // multiplies the font's line height
    bool wrap = true;
    bool richText = true;
    bool bestFit = true;  // shrink (never grow) until the text fits the box
    float minSize = 22;   // the smallest size shrinking goes to
    TextAlignment alignment = TextAlignment::UpperLeft;
    glm::vec4 color{1};
};

struct LaidGlyph {
    char32_t c;
    glm::vec2 pen;  // on the baseline, in the box's space
    glm::vec4 color;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<std::u32string> lines;  // the characters of each line, for tests and tools
    float fontSize = 0;                 // the size used, after shrinking
    glm::vec2 size{0};                  // width of the widest line, height of the block
    bool fits = true;
    glm::vec2 caret{0};  // the pen after the last character: where typing goes on
    float lineHeight = 0;
};

// Lays the text out in a box (x, y of its lower-left corner, width, height).
TextLayout LayoutText(const Font& font, std::string_view text, const TextSettings& settings, glm::vec4 box);

}  // namespace marrow
