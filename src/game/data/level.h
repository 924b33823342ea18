// The level section of the record: the highest level reached, the best stars per level and the
// capsule draws taken with stars.
#pragma once

#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Level {
public:
    int levelNow = 1;            // highest normal level reached, from 1; never decreases
    OrderedMap<int, int> stars;  // level index (level number - 1) -> best stars 0 to 3
    int gachaIndex = 0;          // capsule draws taken with stars

    void SetMaxLevel(int num) {
        if (num > levelNow) levelNow = num;
    }
    void AddLevel() { ++levelNow; }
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
