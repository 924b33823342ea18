// Exact search on the braid model of a board: the shortest solution of a tied board (ropes the
// judge frees after a move are taken off before the next), and a key that names a tangle up to
// mirroring and shifting, so that no two levels are the same puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/braid/braid.h"
#include "game/puzzle/braid/braid_board.h"

namespace Morvane {

using Move = std::pair<int, int>;  // (from peg, to peg), 0-based

// A level's tangle: ropes hang from `posts` to rope ends on `untied` (both 0-based, in post
// order); `moves` tie it.
struct Tangle {
    int pegCount = 5;
    std::vector<int> posts;
    std::vector<int> untied;
    std::vector<Move> moves;

    BraidBoard Tied() const;  // the board after the moves, nothing released
};

// A hash of a braid's class: its Burau matrix at a fixed point of the field modulo 2^61 - 1, with
// its permutation. Equal braids hash equal; different ones practically never.
std::uint64_t BraidHash(const Braid& braid);

// Frees every rope the model calls free, at once, as the board does after a move.
void ReleaseFree(BraidBoard& board);

// The fewest moves that release every rope of `board` (breadth first over boards), or -1 when it
// takes more than `limit`. `path` receives one shortest solution when given.
int ShortestSolution(const BraidBoard& board, int limit, std::vector<Move>* path = nullptr);

// Names a tangle up to mirroring the row and shifting posts or pegs: equal keys, same puzzle.
std::string TangleKey(const BraidBoard& board);

}  // namespace Morvane
