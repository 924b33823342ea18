// How the driver starts the game: its data, assets, screen, seed, frame rate and clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/scene/clock.h"
#include "game/platform/platform_choice.h"

namespace dunmarrow::playtest {

struct Options {
    std::filesystem::path dataDir;  // empty: a new temporary folder, removed at exit
    std::vector<std::filesystem::path> assets;
    int width = 720;
    int height = 1280;
    std::uint32_t seed = 1;
    int fps = 90;
    marrow::DateTime clock{2021, 10, 1, 20, 30, 0, 5};
    bool draw = false;
    // The handlers the game starts with: the desktop's, or a host's over the current Java bridge.
    Morvane::Tools::PlatformChoice platform = Morvane::Tools::PlatformChoice::Desktop;
};

}  // namespace dunmarrow::playtest
