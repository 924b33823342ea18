// The playtest driver: the real game on a simulated clock, without a display, touched as a finger
// would touch it. One command in, one line of JSON out (see docs/playtest.md).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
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

class Driver {
public:
    explicit Driver(Options options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command line and returns its reply (one line of JSON, no newline). A line that is
    // refused, a blank one included, changes nothing.
    std::string Execute(const std::string& line);
    bool quit() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace dunmarrow::playtest
