#include "tools/playtest/commands.h"

#include <charconv>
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

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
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
