// The board without physics: which rope end stands on which peg, and the braid the moves have
// tied. A lifted rope end passes over every rope end between its two pegs, so a move from one peg
// to another adds to the bottom of the braid one crossing per rope end passed, the moving rope on
// top. Solving a level is then a search over these boards; the physics only has to agree.
#pragma once

#include <span>
#include <vector>

#include "game/puzzle/braid/braid.h"

namespace Morvane {

class BraidBoard {
public:
    // Rope r hangs from start post posts[r] to the rope end on peg pegs[r] (posts and pegs 0-based;
    // the row order of both is their index). `tied` is the braid the ropes start in; empty means
    // none, which requires the rope ends to stand in the order of their posts.
    BraidBoard(int pegCount, std::span<const int> posts, std::span<const int> pegs, Braid tied = {});

    int pegCount() const { return static_cast<int>(onPeg_.size()); }
    int ropeCount() const { return static_cast<int>(posts_.size()); }
    // The rope whose rope end stands on the peg, or -1.
    int RopeOnPeg(int peg) const { return onPeg_[peg]; }
    int PegOfRope(int rope) const { return pegs_[rope]; }
    int PostOfRope(int rope) const { return posts_[rope]; }
    bool InPlay(int rope) const { return inPlay_[rope]; }
    const Braid& braid() const { return braid_; }
    // Strand of a rope in braid(): its place among the ropes in play, by post.
    int StrandOfRope(int rope) const;

    // Moves the rope end on `from` to the free peg `to`; false (and nothing changes) when `from`
    // holds no rope end or `to` is taken or either is off the board.
    bool Move(int from, int to);

    // A rope is free when nothing holds it: against every other rope in play its rope end stands in
    // the order of its post, and the braid comes apart at it into the ropes on its one side and
    // those on its other, so that it can hang with no rope crossing it.
    bool IsFree(int rope) const;
    std::vector<int> FreeRopes() const;
    // Takes a rope out of play (its strand leaves the braid, its peg becomes free).
    void Release(int rope);
    bool AllReleased() const;

private:
    // Place of a rope's end among the rope ends in play, along the row.
    int EndPlace(int rope) const;

    std::vector<int> posts_, pegs_, onPeg_;
    std::vector<bool> inPlay_;
    Braid braid_;
};

}  // namespace Morvane
