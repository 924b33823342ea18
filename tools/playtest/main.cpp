// dunmarrow-playtest: the real game on a simulated clock, without a display, driven by commands on
// standard input (docs/playtest.md).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/host/host_error.h"
#include "engine/scene/json_view.h"
#include "tools/playtest/driver.h"

namespace {

// The last %c catches trailing text: "720x1280" fills three fields and passes, "720x1280px" fills
// four and fails. Both sides must lie within 100 to 8192, ends included.
bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') &&
           width >= 100 && height >= 100 && width <= 8192 && height <= 8192;
}

bool ParseClock(const std::string& text, marrow::DateTime& t) {
    char rest = 0;
    // Exactly six fields must be filled; a trailing "Z" would fill the seventh and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &rest) != 6) {
        return false;
    }
    if (!t.Valid()) return false;
    // Day 0, Thursday 1 January 1970, gives 4, counting from Sunday as 0. Adding 11 rather than 4
    // keeps the sum positive for days before it, whose remainder is negative: day -1 gives 3.
    t.weekday = static_cast<int>(((t.DaysSinceEpoch() % 7) + 11) % 7);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs Dunmarrow without a display and takes commands on standard input.",
                 "dunmarrow-playtest"};
    dunmarrow::playtest::Options options;
    std::string dataDir, size = "720x1280", clock;
    std::vector<std::string> assets;
    app.add_option("--data-dir", dataDir, "The app's data directory (default: a new temporary one)");
    app.add_option("--assets", assets, "Files here replace the assets of the same path")
        ->check(CLI::ExistingDirectory);
    app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the game's random numbers")->capture_default_str();
    app.add_option("--fps", options.fps, "Frames per simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--clock", clock, "Local date and time at start, such as 2021-10-01T20:30:00");
    app.add_flag("--draw", options.draw, "Draw every frame to completion (for timing)");
    // Returns from main by itself on --help or a bad option.
    CLI11_PARSE(app, argc, argv);
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "dunmarrow-playtest: --size: '%s' is not WIDTHxHEIGHT\n", size.c_str());
        return 2;
    }
    // Without --clock the start time set in Options stands.
    if (!clock.empty() && !ParseClock(clock, options.clock)) {
        std::fprintf(stderr, "dunmarrow-playtest: --clock: '%s' is not YYYY-MM-DDTHH:MM:SS\n", clock.c_str());
        return 2;
    }
    options.dataDir = dataDir;
    options.assets.assign(assets.begin(), assets.end());
    try {
        dunmarrow::playtest::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            // The flush of endl hands over each reply at once, for a program that waits for it
            // before sending the next command.
            std::cout << driver.Execute(line) << std::endl;
            // Tested after the reply is printed, so the command that ends the game is still
            // answered.
            if (driver.quit()) break;
        }
        return 0;
    } catch (const marrow::HostError& e) {
        std::fprintf(stderr, "dunmarrow-playtest: %s\n", e.what());
    } catch (const marrow::AssetError& e) {
        std::fprintf(stderr, "dunmarrow-playtest: broken asset: %s\n", e.what());
    }
    // Both handlers end here: 1 means a host or asset failure, 2 a malformed size or clock, 0 the
    // end of input or a quit.
    return 1;
}
