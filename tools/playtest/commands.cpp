#include "tools/playtest/commands.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace dunmarrow::playtest {

std::optional<Command> ParseCommand(const std::string& line) {
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == '\n')) trimmed.pop_back();
    const std::size_t start = trimmed.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;
    trimmed = trimmed.substr(start);
    Command command;
    const std::size_t space = trimmed.find_first_of(" \t");
    command.name = trimmed.substr(0, space);
    if (space == std::string::npos) return command;
    const std::string rest = trimmed.substr(space + 1);
    if (command.name == "type") {
        command.args.push_back(rest);
        return command;
    }
    std::istringstream words(rest);
    for (std::string word; words >> word;) command.args.push_back(word);
    return command;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace dunmarrow::playtest
