// A monkey: seeded random presses, drags, double taps and waits on the controls and the board,
// with the game's rules checked after every action. The same settings replay the same run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dunmarrow::play {

enum class MonkeySave { Fresh, MidCampaign, Late };

struct MonkeySettings {
    std::uint32_t seed = 1;
    MonkeySave save = MonkeySave::Fresh;
    int width = 720, height = 1280;
    int fps = 90;
    double seconds = 60;            // game time to play
    double restartSeconds = 600;    // game time between restarts of the app over the same data
    std::filesystem::path dataDir;  // empty: a temporary folder, removed after the run
};

struct MonkeyResult {
    std::string failure;  // empty when every rule held
    long long actions = 0;
    double seconds = 0;  // game time played
    int restarts = 0;
};

// The settings as one line that `dunmarrow-monkey` takes back to replay the run.
std::string Describe(const MonkeySettings& settings);
MonkeyResult RunMonkey(const MonkeySettings& settings);

}  // namespace dunmarrow::play
