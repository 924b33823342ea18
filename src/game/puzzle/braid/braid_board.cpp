#include "game/puzzle/braid/braid_board.h"

#include <stdexcept>

namespace Morvane {

BraidBoard::BraidBoard(int pegCount, std::span<const int> posts, std::span<const int> pegs, Braid tied)
    : posts_(posts.begin(), posts.end()),
      pegs_(pegs.begin(), pegs.end()),
      onPeg_(static_cast<std::size_t>(pegCount), -1),
      inPlay_(posts.size(), true),
      braid_(std::move(tied)) {
    if (posts.size() != pegs.size()) throw std::invalid_argument("one peg per rope expected");
    for (int r = 0; r < ropeCount(); ++r) {
        if (pegs_[r] < 0 || pegs_[r] >= pegCount || onPeg_[pegs_[r]] != -1)
            throw std::invalid_argument("rope ends need distinct pegs on the board");
        onPeg_[pegs_[r]] = r;
    }
    if (braid_.strands() == 0) braid_ = Braid(ropeCount());
    if (braid_.strands() != ropeCount()) throw std::invalid_argument("the braid needs one strand per rope");
    for (int r = 0; r < ropeCount(); ++r) {
        if (braid_.Permutation()[StrandOfRope(r)] != EndPlace(r))
            throw std::invalid_argument("the braid does not lead the ropes to their pegs");
    }
}

int BraidBoard::StrandOfRope(int rope) const {
    int place = 0;
    for (int r = 0; r < ropeCount(); ++r) place += inPlay_[r] && posts_[r] < posts_[rope];
    return place;
}

int BraidBoard::EndPlace(int rope) const {
    int place = 0;
    for (int r = 0; r < ropeCount(); ++r) place += inPlay_[r] && pegs_[r] < pegs_[rope];
    return place;
}

bool BraidBoard::Move(int from, int to) {
    if (from < 0 || to < 0 || from >= pegCount() || to >= pegCount()) return false;
    const int rope = onPeg_[from];
    if (rope < 0 || onPeg_[to] != -1) return false;
    const int before = EndPlace(rope);
    onPeg_[from] = -1;
    onPeg_[to] = rope;
    pegs_[rope] = to;
    const int after = EndPlace(rope);
    // Moving up the row the rope crosses from place k-1 to k on top: +k; moving down it crosses
    // from k to k-1 on top, so the strand from the lower place passes under: -k.
    for (int k = before + 1; k <= after; ++k) braid_.Append(k);
    for (int k = before; k > after; --k) braid_.Append(-k);
    return true;
}

bool BraidBoard::IsFree(int rope) const {
    if (!inPlay_[rope]) return false;
    for (int other = 0; other < ropeCount(); ++other) {
        if (other == rope || !inPlay_[other]) continue;
        if ((posts_[rope] < posts_[other]) != (pegs_[rope] < pegs_[other])) return false;
    }
    // Nothing holds the rope when the braid comes apart at it: the ropes on either side are tied
    // only among themselves, and none passes across it (over or under) in a way that cannot be
    // pulled away.
    const int strand = StrandOfRope(rope);
    const int n = braid_.strands();
    Braid left = braid_, right = braid_;
    for (int s = n - 1; s >= strand; --s) left = left.Without(s);
    for (int s = strand; s >= 0; --s) right = right.Without(s);
    Braid apart(n, left.word());
    for (int g : right.word()) apart.Append(g > 0 ? g + strand + 1 : g - strand - 1);
    return braid_.SameAs(apart);
}

std::vector<int> BraidBoard::FreeRopes() const {
    std::vector<int> free;
    for (int r = 0; r < ropeCount(); ++r) {
        if (IsFree(r)) free.push_back(r);
    }
    return free;
}

void BraidBoard::Release(int rope) {
    if (!inPlay_[rope]) return;
    braid_ = braid_.Without(StrandOfRope(rope));
    inPlay_[rope] = false;
    onPeg_[pegs_[rope]] = -1;
}

bool BraidBoard::AllReleased() const {
    for (bool b : inPlay_) {
        if (b) return false;
    }
    return true;
}

}  // namespace Morvane
