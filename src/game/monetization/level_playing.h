// What the ad policy and analytics read of the level flow: the current level number (from 1) and
// mode (0 normal, 1 challenge). The level manager links its values here when it starts; until
// then both read 0.
#pragma once

#include <functional>

namespace Morvane {

struct LevelPlaying {
    static inline std::function<int()> levelIndex;
    static inline std::function<int()> levelMode;

    static int Index() { return levelIndex ? levelIndex() : 0; }
    static int Mode() { return levelMode ? levelMode() : 0; }
};

}  // namespace Morvane
