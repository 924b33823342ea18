// The board's rules that need no scene: where the pegs stand, how far a rope end may follow the
// finger, the stars of a win and what a challenge keeps of a win.
#pragma once

namespace Morvane {

// Pegs stand this far apart along world Z (units).
constexpr float kPegSpacing = 0.38f;
// Pegs shown at set-up: 0 to 4; the extra-peg item shows the rest.
constexpr int kShownPegs = 5;

// Local Z of peg `index` at set-up: peg 2 in the middle.
inline float PegStartZ(int index) {
    return (static_cast<float>(index) - 2) * kPegSpacing;
}
// Local Z of peg `index` once the extra peg is shown: six pegs centred.
inline float PegSpreadZ(int index) {
    return (static_cast<float>(index) - 2.5f) * kPegSpacing;
}
// Half the follow range of the rope ends for `pegCount` pegs (hidden ones included).
inline float FollowHalfRange(int pegCount) {
    return 0.5f * static_cast<float>(pegCount + 1) * kPegSpacing;
}

// Stars of a normal win: 3 when at least `maxStarLeftStep` steps are left, 2 with fewer (but some),
// 1 otherwise or without a star rule; a skipped level gets 3.
int WinStars(int stepLeft, int maxStarLeftStep, bool skipped);

// A challenge keeps its best: the fewer steps, or the shorter time, of all wins. 0 means none yet.
int BestOf(int stored, int thisWin);

}  // namespace Morvane
