// The level section of the record: the highest level reached, the best stars per level and the
// capsule draws taken with stars.
#pragma once

#include <algorithm>

#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Level {
public:
    // The most stars one level gives.
    static constexpr int kMaxStars = 3;
    // The highest level a record can reach. Levels past the authored list are played without end,
    // but no one wins a million: from one level to the next takes at least about 4 s (the result
    // page opens 2.55 s after the winning move at the soonest, and closes 0.8 s after its coins
    // land), so a million is 46 days of play without a pause. It
    // bounds what a damaged file can make the game build for levelNow at start-up: star entries and
    // drawn extra levels up to it.
    static constexpr int kMaxLevel = 1'000'000;

    int levelNow = 1;            // highest normal level reached, from 1; never decreases
    OrderedMap<int, int> stars;  // level index (level number - 1) -> best stars 0 to 3
    int gachaIndex = 0;          // capsule draws taken with stars

    // Both stop at kMaxLevel, whose win leaves the player on it.
    void SetMaxLevel(int num) {
        if (num > levelNow) levelNow = std::min(num, kMaxLevel);
    }
    void AddLevel() { levelNow = std::min(levelNow + 1, kMaxLevel); }
    int GetStar(int index) { return stars.GetOrAdd(index, 0); }
    void SetStar(int index, int num) { stars.GetOrAdd(index, 0) = num; }
    // Keeps the better result; the stars newly gained (0 when the stored result is as good).
    int SetMaxStar(int index, int num);
    // Stars of levels 1 to levelNow.
    int GetStarsTotal();
    // Stars collected towards the next capsule draw.
    int GetStarsCountOverGacha();
    // The star total at which the next capsule draw is earned.
    int GetStarsCountNextGacha() const;
    void AddGachaTimes(int count) { gachaIndex += count; }

    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Morvane::Record
