// Rules of the level editor that need no scene: the texts it shows, whole-number parsing of its
// fields and the generator's choice of pegs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane {

// "c{start}-p{end}" per rope, 1-based as the level stores them, joined by line breaks ("<br>").
std::string RopeLayoutText(const std::vector<int>& starts, const std::vector<int>& ends);

// The move log text: "p{from}->p{to}<br>" per move, pegs from 1 (the moves count them from 0).
std::string MoveLogText(const std::vector<std::pair<int, int>>& moves);

// The number of moves in a move log text: its non-overlapping occurrences of "->".
int CountLoggedMoves(std::string_view text);

// A whole number, optionally signed, with nothing else around it; none for anything else.
std::optional<int> ParseWholeNumber(std::string_view text);

// The pegs a generated move may use, by peg index. An origin holds a rope end and is not the peg
// the last move ended on (-1: no move yet); a target is empty.
struct GenCandidates {
    std::vector<int> origins;
    std::vector<int> targets;
};
GenCandidates GenMoveCandidates(const std::vector<bool>& occupied, int lastTarget);

}  // namespace Morvane
