// dunmarrow-monkey: runs the monkey with the settings a failure printed, or many seeds in a row
// for as long as the wall-clock budget allows. Exits with 1 on the first failure.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "play/monkey.h"

// Parses the options into one base setting, then plays runs derived from it until one fails or the
// count or time is used up. A failure returns at once, without the closing totals.
int main(int argc, char** argv) {
    using dunmarrow::play::MonkeySave;
    dunmarrow::play::MonkeySettings settings;
    std::string save = "fresh", size = "720x1280";
    int runs = 1;
    double budget = 0;
    CLI::App app{"Random play with the game's rules checked"};
    app.add_option("--seed", settings.seed, "seed of the first run");
    app.add_option("--save", save, "fresh, mid or late")->check(CLI::IsMember({"fresh", "mid", "late"}));
    app.add_option("--size", size, "screen WxH");
    app.add_option("--fps", settings.fps, "frames per second");
    app.add_option("--seconds", settings.seconds, "game time per run");
    app.add_option("--restart", settings.restartSeconds, "game time between restarts");
    app.add_option("--runs", runs, "runs with seeds counting up (varying save, size and rate)");
    app.add_option("--minutes", budget, "wall-clock minutes; more runs until they are spent");
    CLI11_PARSE(app, argc, argv);
    // The member check above lets only three words through, so the last case is always "fresh".
    settings.save = save == "mid"    ? MonkeySave::MidCampaign
                    : save == "late" ? MonkeySave::Late
                                     : MonkeySave::Fresh;
    std::sscanf(size.c_str(), "%dx%d", &settings.width, &settings.height);

    struct Shape {
        int width, height, fps;
    };
    const Shape shapes[] = {
        {720, 1280, 90}, {1080, 2340, 60}, {1536, 2048, 30}, {1280, 720, 144}, {600, 1400, 120}};
    const auto start = std::chrono::steady_clock::now();
    double played = 0;
    long long actions = 0;
    // With a budget the run count no longer limits the loop; the time test below ends it.
    for (int run = 0; run < runs || budget > 0; ++run) {
        const double minutes =
            std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - start).count();
        // Tested only between runs, so the last run may go past the budget.
        if (budget > 0 && minutes >= budget) break;
        dunmarrow::play::MonkeySettings these = settings;
        // The first run keeps the given settings untouched, which is what makes a replay exact.
        // With seed 1, run 4 gets seed 5, 600x1400 at 120 frames a second and the mid save.
        if (run > 0) {
            these.seed = settings.seed + static_cast<std::uint32_t>(run);
            const Shape& shape = shapes[static_cast<std::size_t>(run) % std::size(shapes)];
            these.width = shape.width;
            these.height = shape.height;
            these.fps = shape.fps;
            // Relies on the enum having three values counted from 0. Five shapes against three
            // saves pair up in every way over 15 varied runs.
            these.save = static_cast<MonkeySave>(run % 3);
        }
        const dunmarrow::play::MonkeyResult result = dunmarrow::play::RunMonkey(these);
        played += result.seconds;
        actions += result.actions;
        std::printf("%s: %lld actions, %.0f s, %d restarts%s\n", dunmarrow::play::Describe(these).c_str(),
                    result.actions, result.seconds, result.restarts,
                    result.failure.empty() ? "" : ", FAILED");
        // Shows each finished run at once, even if a later one crashes the process.
        std::fflush(stdout);
        if (!result.failure.empty()) {
            std::printf("%s\n", result.failure.c_str());
            return 1;
        }
    }
    std::printf("played %.2f hours of game time, %lld actions\n", played / 3600, actions);
    return 0;
}
