/*
 * Turns ropes and moves into the editor's text and reads numbers back from it, and sorts pegs into
 * origins and targets. The functions keep no state; CountLoggedMoves relies on the arrow that
 * MoveLogText writes once per move.
 */
#include "game/puzzle/editor_rules.h"

#include <fmt/format.h>

#include <charconv>

namespace Morvane {

std::string RopeLayoutText(const std::vector<int>& starts, const std::vector<int>& ends) {
    std::string text;
    // The shorter list sets the number of ropes shown.
    for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i) {
        if (i > 0) text += "<br>";
        text += fmt::format("c{}-p{}", starts[i], ends[i]);
    }
    return text;
}

std::string MoveLogText(const std::vector<std::pair<int, int>>& moves) {
    std::string text;
    for (const auto& [from, to] : moves) text += fmt::format("p{}->p{}<br>", from + 1, to + 1);
    return text;
}

int CountLoggedMoves(std::string_view text) {
    constexpr std::string_view kArrow = "->";
    int count = 0;
    for (std::size_t at = text.find(kArrow); at != std::string_view::npos; at = text.find(kArrow, at + 2))
        ++count;
    return count;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first foreign character, so "12a" leaves end short of the text and is
    // refused; a number too big for int sets error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

GenCandidates GenMoveCandidates(const std::vector<bool>& occupied, int lastTarget) {
    GenCandidates c;
    for (std::size_t b = 0; b < occupied.size(); ++b) {
        const int peg = static_cast<int>(b);
        if (!occupied[b]) {
            c.targets.push_back(peg);
        } else if (peg != lastTarget) {
            c.origins.push_back(peg);
        }
    }
    return c;
}

}  // namespace Morvane
