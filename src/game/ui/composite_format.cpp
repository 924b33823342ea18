/*
 * Fills numbered placeholders in a text in one pass from left to right. Plain characters and
 * doubled braces are copied, a well-formed placeholder is replaced by its argument's text, padded
 * to the asked width, and a broken one stays visible in the output. Problems are reported through
 * fitted, which this code only ever sets to false, so the caller sets it to true beforehand.
 */
#include "game/ui/composite_format.h"

#include <cctype>

namespace Morvane {
namespace {

// Characters of a UTF-8 text, for alignment: Chinese characters count one each.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped: a three-byte Chinese
        // character counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Reads a run of digits at pos; false when there is none.
bool ReadNumber(std::string_view text, std::size_t& pos, long& out) {
    const std::size_t start = pos;
    out = 0;
    // Stopping after 9 digits keeps the value at 999999999 or less, which fits a 32-bit long. A
    // tenth digit stays unread and makes the placeholder broken.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < 9) {
        out = out * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args, bool& fitted) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
            } else {
                fitted = false;  // a lone closing brace
                out += '}';
                ++pos;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}; left as written when it is broken.
        const std::size_t start = pos;
        std::size_t at = pos + 1;
        long index = 0;
        long alignment = 0;
        bool leftAlign = false;
        std::string itemFormat;
        // The index must follow the brace directly: "{ 0}" is broken, while "{0 , 5 }" is accepted
        // because blanks are skipped after the index and around the width.
        bool ok = ReadNumber(format, at, index);
        SkipBlanks(format, at);
        if (ok && at < format.size() && format[at] == ',') {
            ++at;
            SkipBlanks(format, at);
            if (at < format.size() && format[at] == '-') {
                // The minus only chooses the side of the padding; the width itself is read as a
                // positive number.
                leftAlign = true;
                ++at;
            }
            ok = ReadNumber(format, at, alignment);
            SkipBlanks(format, at);
        }
        if (ok && at < format.size() && format[at] == ':') {
            ++at;
            while (at < format.size()) {
                // Inside the item format a doubled brace stands for one brace and doesn't end the
                // placeholder: "{0:a}}b}" yields the format "a}b".
                if ((format[at] == '}' || format[at] == '{') && at + 1 < format.size() &&
                    format[at + 1] == format[at]) {
                    itemFormat += format[at];
                    at += 2;
                } else if (format[at] == '}' || format[at] == '{') {
                    break;
                } else {
                    itemFormat += format[at++];
                }
            }
        }
        ok = ok && at < format.size() && format[at] == '}';
        if (!ok || index >= static_cast<long>(args.size())) {
            fitted = false;
            // A well-formed placeholder whose index is too high is copied whole, such as "{5}"
            // with two arguments. A broken one gives up only its opening brace, and scanning goes
            // on right behind it, so a valid placeholder further on is still filled.
            const std::size_t end = ok ? at + 1 : start + 1;
            out.append(format.substr(start, end - start));
            pos = end;
            continue;
        }
        std::string text = args[static_cast<std::size_t>(index)].ToText(itemFormat, fitted);
        const std::size_t width = static_cast<std::size_t>(alignment);
        const std::size_t length = CountCharacters(text);
        // The width is a minimum: "ab" in "{0,5}" gets three blanks in front, in "{0,-5}" three
        // behind, and longer text is never cut. The check also keeps the unsigned subtraction from
        // wrapping.
        const std::size_t pad = length < width ? width - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
        pos = at + 1;
    }
    return out;
}

}  // namespace Morvane
