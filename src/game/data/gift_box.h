// The gift-box section of the record: the levels whose gift box was taken.
#pragma once

#include <algorithm>
#include <vector>

namespace Morvane::Record {

class GiftBox {
public:
    static constexpr int kFullProgress = 100;

    int progress = 0;           // 0 to kFullProgress
    std::vector<int> okLevels;  // level numbers (from 1), in the order taken

    bool IsGiftGetted(int levelIndex) const {
        return std::find(okLevels.begin(), okLevels.end(), levelIndex) != okLevels.end();
    }
    void SetGiftGetted(int levelIndex) { okLevels.push_back(levelIndex); }
    int GetProgress() const { return progress; }
    void SetProgress(int num) { progress = num; }
    // A full bar starts again from 0 before the progress is added; the bar never passes full.
    void AddProgress(int num) {
        if (progress >= kFullProgress) progress = 0;
        progress = std::min(progress + num, kFullProgress);
    }

    friend bool operator==(const GiftBox&, const GiftBox&) = default;
};

}  // namespace Morvane::Record
