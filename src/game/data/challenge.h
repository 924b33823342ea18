// The challenge section of the record: one entry per challenge touched, by id (from 1).
#pragma once

#include "game/data/challenge_info.h"
#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Challenge {
public:
    OrderedMap<int, ChallengeInfo> infos;

    // The entry of the id, created locked with the unlock level id x 10 when missing.
    ChallengeInfo& GetChallengeInfo(int id) {
        if (ChallengeInfo* info = infos.Find(id)) return *info;
        return infos.GetOrAdd(id, ChallengeInfo(id));
    }
    int GetChallengeSuccCount() const { return CountIn(ChallengeInfo::kWon); }
    int GetChallengeUnlockCount() const { return CountIn(ChallengeInfo::kUnlocked); }

    friend bool operator==(const Challenge&, const Challenge&) = default;

private:
    int CountIn(int state) const {
        int count = 0;
        for (const auto& [id, info] : infos) count += info.state == state ? 1 : 0;
        return count;
    }
};

}  // namespace Morvane::Record
