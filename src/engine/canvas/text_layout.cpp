/*
 * Turns a UTF-8 string into placed glyphs. ParseRichText decodes it into characters that each
 * carry a colour, BreakLines cuts these into index ranges by the font's advances, and LayoutAt
 * places every range in the box, with y growing upward. LayoutText runs this once at the wanted
 * size and, for best fit, repeats the last two steps at smaller sizes on the same parsed
 * characters. Breaking and placing must add up the same advances, kerning included, or aligned
 * lines would miss their edges.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <cstdlib>

namespace marrow {

std::span<const std::pair<std::string_view, TextAlignment>> EnumEntries(TextAlignment) {
    using A = TextAlignment;
    static constexpr std::pair<std::string_view, TextAlignment> kEntries[] = {
        {"UpperLeft", A::UpperLeft},   {"UpperCenter", A::UpperCenter},   {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft},   {"LowerCenter", A::LowerCenter},   {"LowerRight", A::LowerRight},
    };
    return kEntries;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The leading bits give the number of bytes that follow: 0xE3 is 1110 0011, so two. A
        // continuation byte in this place, or an invalid lead, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below would read
        // past it. Only one byte is skipped, so E3 81 at the very end yields two unknown
        // characters.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');  // a broken byte stands for one unknown character
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Splits each code point into groups of six bits from the bottom up: U+3042 becomes E3 81 82.
// Bytes that were broken on decoding come out as an encoded U+FFFD, not as they were.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

// Takes #RRGGBB or #RRGGBBAA and leaves out untouched on failure. The length test comes first, so
// reading the first character is valid.
bool ParseColor(std::u32string_view hex, glm::vec4& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != U'#') return false;
    std::string digits;
    for (std::size_t i = 1; i < hex.size(); ++i) {
        // isxdigit is defined only for unsigned char values and EOF, so wider characters are
        // replaced by 0, which is no digit.
        if (!std::isxdigit(static_cast<int>(hex[i] < 128 ? hex[i] : 0))) return false;
        digits.push_back(static_cast<char>(hex[i]));
    }
    unsigned long bits = std::strtoul(digits.c_str(), nullptr, 16);
    // Six digits get a full alpha appended: #FF8000 becomes FF8000FF, about (1, 0.5, 0, 1).
    if (hex.size() == 7) bits = (bits << 8) | 0xFF;
    out = glm::vec4((bits >> 24) & 0xFF, (bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF) / 255.0f;
    return true;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 color, bool rich) {
    const std::u32string chars = DecodeUtf8(text);
    std::vector<StyledChar> out;
    // A stack for nested colour tags. The base colour at the bottom is never popped, so back() is
    // valid even after a stray closing tag.
    std::vector<glm::vec4> colors{color};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // Dropped with or without rich text, so a CR LF pair makes one line break.
        if (c == U'\r') continue;
        if (rich && c == U'<') {
            const std::size_t end = chars.find(U'>', i);
            if (end != std::u32string::npos) {
                const std::u32string_view tag(chars.data() + i + 1, end - i - 1);
                bool known = true;
                if (tag == U"br" || tag == U"br/" || tag == U"br /") {
                    out.push_back({U'\n', colors.back()});
                } else if (tag.starts_with(U"color=")) {
                    glm::vec4 next;
                    if (ParseColor(tag.substr(6), next)) {
                        // The tag's alpha is multiplied by the base alpha, so text faded as a
                        // whole fades its coloured parts too.
                        next.w *= color.w;
                        colors.push_back(next);
                    } else {
                        known = false;
                    }
                } else if (tag == U"/color") {
                    // The bold and italic tags are swallowed without any effect; other unknown
                    // tags, and colours that do not parse, stay visible as typed.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag != U"b" && tag != U"/b" && tag != U"i" && tag != U"/i") {
                    known = false;
                }
                if (known) {
                    // Moves to the closing bracket; the loop's own increment then steps past it.
                    i = end;
                    continue;
                }
            }
        }
        out.push_back({c, colors.back()});
    }
    return out;
}

// Goes through the same parser as the layout, so tags vanish and a br tag becomes a newline
// exactly as on screen.
std::string PlainText(std::string_view text, bool rich) {
    std::u32string plain;
    for (const StyledChar& s : ParseRichText(text, glm::vec4(1), rich)) plain.push_back(s.c);
    return EncodeUtf8(plain);
}

// Closing punctuation, along with the Japanese long-vowel and repeat marks, must stay with the
// character before it.
bool CannotStartLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。，、！？；：）」』】》〉”’…—～·.,!?;:)]}%｝］％ー々ゝゞヽヾ";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool CannotEndLine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈“‘([{｛［￥$";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace {

// The first range also takes in hiragana, katakana and CJK punctuation; the others add Hangul
// syllables, compatibility ideographs, full-width forms and the supplementary ideographs.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// A no-break space is not listed, so it holds two Latin words together and is not trimmed.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Whether a line may break between a and b (b starting the next line).
bool BreakAllowed(char32_t a, char32_t b) {
    // The prohibitions win over everything below, even over a space. After them a break is allowed
    // behind a space or beside a CJK character, so a Latin word stays whole.
    if (CannotStartLine(b) || CannotEndLine(a)) return false;
    if (IsSpace(a)) return true;
    if (IsSpace(b)) return false;  // the space stays at the end of the line, where it is trimmed
    return IsCjk(a) || IsCjk(b);
}

struct Line {
    std::size_t begin, end;  // into the styled characters
    float width;
};

// Each advance is asked for with the character before it, which lets the font kern the pair; the
// first has none, as at a line's start.
float Width(const Font& font, const std::vector<StyledChar>& s, std::size_t begin, std::size_t end,
            float size) {
    float w = 0;
    char32_t previous = 0;
    for (std::size_t i = begin; i < end; ++i) {
        w += font.Advance(s[i].c, size, previous);
        previous = s[i].c;
    }
    return w;
}

// Trailing spaces take no room at a line's end.
std::size_t TrimEnd(const std::vector<StyledChar>& s, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(s[end - 1].c)) --end;
    return end;
}

std::vector<Line> BreakLines(const Font& font, const std::vector<StyledChar>& s, float size, bool wrap,
                             float width) {
    std::vector<Line> lines;
    std::size_t paragraph = 0;
    // The <= lets an empty text, or one ending in a newline, still give an empty last line. The
    // result therefore has at least one line, which LayoutAt relies on when it subtracts one.
    while (paragraph <= s.size()) {
        std::size_t stop = paragraph;
        while (stop < s.size() && s[stop].c != U'\n') ++stop;
        std::size_t begin = paragraph;
        float x = 0;
        char32_t previous = 0;
        for (std::size_t j = paragraph; j < stop; ++j) {
            const float advance = font.Advance(s[j].c, size, previous);
            // A line keeps at least one character however narrow the box is, so the loop moves on.
            // Spaces do not overflow, since they are trimmed at the end anyway.
            const bool overflow = wrap && j > begin && !IsSpace(s[j].c) && x + advance > width + 1e-3f;
            if (overflow) {
                // Walks back to the nearest allowed break. With 10 units per character and a width
                // of 50, "abc def" overflows at e; the cut goes back to d, the line becomes "abc",
                // and d is carried over.
                std::size_t cut = j;
                while (cut > begin + 1 && !BreakAllowed(s[cut - 1].c, s[cut].c)) --cut;
                if (!BreakAllowed(s[cut - 1].c, s[cut].c)) cut = j;  // no rule can be kept: break here
                const std::size_t end = TrimEnd(s, begin, cut);
                lines.push_back({begin, end, Width(font, s, begin, end, size)});
                begin = cut;
                while (begin < j && IsSpace(s[begin].c)) ++begin;
                // The carried characters are measured again, as the first one no longer has a
                // neighbour to kern with. The advance below is asked for again for the same
                // reason.
                x = Width(font, s, begin, j, size);
                previous = begin < j ? s[j - 1].c : 0;
                if (begin == j && IsSpace(s[j].c)) continue;
            }
            x += font.Advance(s[j].c, size, previous);
            previous = s[j].c;
        }
        const std::size_t end = TrimEnd(s, begin, stop);
        lines.push_back({begin, end, Width(font, s, begin, end, size)});
        paragraph = stop + 1;
    }
    return lines;
}

TextLayout LayoutAt(const Font& font, const std::vector<StyledChar>& s, const TextSettings& settings,
                    glm::vec4 box, float size) {
    TextLayout out;
    out.fontSize = size;
    const std::vector<Line> lines = BreakLines(font, s, size, settings.wrap, box.z);
    const float ascent = font.Ascent(size);
    const float descent = font.Descent(size);
    const float advance = font.LineHeight(size) * settings.lineSpacing;
    out.lineHeight = advance;
    // The first line counts with its ascent, the last with its descent, and only the steps between
    // use the line spacing: 20 + 5 + 30 * 2 = 85 for three lines.
    const float height = ascent + descent + advance * static_cast<float>(lines.size() - 1);
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    out.size = {widest, height};
    // With wrapping on only the height is tested, since the lines were already broken to the
    // width.
    out.fits = height <= box.w + 1e-3f && (settings.wrap || widest <= box.z + 1e-3f);

    // Needs the alignments numbered row by row, three to a row: 5 gives column 2 and row 1, the
    // right of the middle row.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float top = box.y + box.w;
    // A block taller than the box spills over below when aligned to the top, above when aligned to
    // the bottom, and equally on both sides in the middle.
    const float blockTop = row == 0 ? top : row == 1 ? top - (box.w - height) * 0.5f : box.y + height;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& l = lines[n];
        const float baseline = blockTop - ascent - advance * static_cast<float>(n);
        float x = column == 0   ? box.x
                  : column == 1 ? box.x + (box.z - l.width) * 0.5f
                                : box.x + box.z - l.width;
        std::u32string text;
        char32_t previous = 0;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            // The difference of the two advances is the kerning alone. It moves the glyph before
            // it is placed, and the plain advance follows: with 10 and a kerning of -2, the glyph
            // sits 2 to the left and x grows by 8.
            x += previous != 0 ? font.Advance(s[i].c, size, previous) - font.Advance(s[i].c, size) : 0;
            out.glyphs.push_back({s[i].c, {x, baseline}, s[i].color});
            x += font.Advance(s[i].c, size);
            previous = s[i].c;
            text.push_back(s[i].c);
        }
        out.lines.push_back(std::move(text));
        // Overwritten by each line, so it ends up behind the last glyph of the last line.
        out.caret = {x, baseline};
    }
    return out;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view text, const TextSettings& settings, glm::vec4 box) {
    const std::vector<StyledChar> styled = ParseRichText(text, settings.color, settings.richText);
    TextLayout layout = LayoutAt(font, styled, settings, box, settings.fontSize);
    // A minimum above the wanted size is lowered to it, so best fit only ever shrinks text.
    const float floor = std::min(settings.minSize, settings.fontSize);
    if (layout.fits || !settings.bestFit || settings.fontSize <= floor) return layout;
    // Whole sizes from the floor up: the largest that fits (text that fits at a size fits below it).
    int lo = static_cast<int>(std::ceil(floor));
    int hi = static_cast<int>(std::floor(settings.fontSize)) - 1;
    TextLayout best = LayoutAt(font, styled, settings, box, static_cast<float>(lo));
    // Even the smallest size is too large: it is returned with fits false, and the caller decides
    // what to do with the overflow.
    if (!best.fits) return best;
    while (lo < hi) {
        // Rounds up, because lo = mid must make progress: for 10 and 11 a rounded-down middle
        // would be 10 again and the loop would not end. From 10 to 29 the first trial is 20.
        // Throughout, best is the layout at lo.
        const int mid = (lo + hi + 1) / 2;
        TextLayout trial = LayoutAt(font, styled, settings, box, static_cast<float>(mid));
        if (trial.fits) {
            lo = mid;
            best = std::move(trial);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace marrow
