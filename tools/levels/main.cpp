// dunmarrow-levels: authors the shipped levels and challenges from a seed.
//   dunmarrow-levels [--seed N] [--assets DIR] [--sheet FILE.ppm]
// Writes DIR/Levels and DIR/LevelsChallenge (replacing what is there) and the level lists of
// DIR/configs/game_config.json; prints a line per level as it goes.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "tools/levels/contact_sheet.h"
#include "tools/levels/level_author.h"

namespace {

constexpr int kThreads = 4;
// Level i draws from seed * 7919 + i: the default seed 2027 starts at 16,051,813 and 2028 starts
// 7919 higher, so neighbouring seeds share no level seed while a plan has at most 7919 levels.
constexpr unsigned kSeedStride = 7919;  // apart the seeds of the levels

// Replaces four keys and carries the rest of the file over, with ordered_json keeping the order of
// the keys. Malformed JSON makes parse throw before the output stream truncates the file.
void UpdateGameConfig(const std::filesystem::path& file, const std::vector<Morvane::AuthoredLevel>& levels) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str());
    nlohmann::ordered_json list = nlohmann::ordered_json::array(),
                           challenges = nlohmann::ordered_json::array();
    for (const Morvane::AuthoredLevel& level : levels)
        (level.plan.challenge ? challenges : list).push_back(Morvane::LevelAuthor::Name(level.plan));
    // The count is taken from the list itself, so the two cannot disagree.
    json["LEVEL_COUNT"] = list.size();
    json["LEVEL_LIST"] = list;
    json["LEVEL_COUNT_CHALLENGE"] = challenges.size();
    json["LEVEL_LIST_CHALLENGE"] = challenges;
    std::ofstream(file) << json.dump(2) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 2027;
    std::filesystem::path assets = "assets", sheet;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sheet"))
            sheet = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: dunmarrow-levels [--seed N] [--assets DIR] [--sheet FILE.ppm]\n");
            return 2;
        }
    }
    std::mt19937 planRandom(seed);
    const std::vector<Morvane::LevelSpec> plan = Morvane::PlanLevels(planRandom);
    // Levels are authored four at a time, each from its own seed; a pass in level order then
    // replaces any tangle that an earlier level already has.
    std::vector<Morvane::AuthoredLevel> levels(plan.size());
    // One char per level rather than a vector of bool, whose packed bits would make workers that
    // write neighbouring entries race.
    std::vector<char> made(plan.size(), 0);
    std::atomic<std::size_t> next{0}, done{0};
    std::atomic<long long> tries{0};
    std::mutex printing;
    const auto start = std::chrono::steady_clock::now();
    auto report = [&](std::size_t i, const char* note) {
        const std::lock_guard lock(printing);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Morvane::AuthoredLevel& level = levels[i];
        std::printf(
            "[%3zu/%zu] %-20s ropes %d%s  shortest %2d  steps %2d  time %3.0f  tied by %2zu moves  %6.1f "
            "s%s\n",
            ++done, plan.size(), Morvane::LevelAuthor::Name(plan[i]).c_str(), plan[i].ropes,
            plan[i].longRopes ? " long" : "     ", level.shortest, level.maxStep,
            static_cast<double>(level.maxTime), level.tangle.moves.size(), seconds, note);
        std::fflush(stdout);
    };
    std::vector<std::thread> workers;
    workers.reserve(kThreads);
    for (int w = 0; w < kThreads; ++w) {
        workers.emplace_back([&] {
            // The atomic increment hands an index to one worker only. A worker leaves on its first
            // index past the end: with 10 levels the four draw 10 to 13 and stop.
            for (std::size_t i; (i = next++) < plan.size();) {
                Morvane::LevelAuthor author(seed * kSeedStride + static_cast<unsigned>(i));
                // Needs no lock: the vectors were sized beforehand, and a worker writes only the
                // entries of the index it drew.
                made[i] = author.Author(plan[i], levels[i]) ? 1 : 0;
                tries += author.tries;
                if (made[i]) report(i, "");
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    // One author serves the whole pass, where the workers made a new one for each level. Claims go
    // in level order, so the earlier of two equal tangles stays.
    Morvane::LevelAuthor author(seed);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // A level that no worker finished skips the claim and is authored again, as is one whose
        // claim fails.
        if (made[i] && author.Claim(levels[i])) continue;
        if (!author.Author(plan[i], levels[i])) {
            std::fprintf(stderr, "%s: no tangle of %d ropes solved in %d moves\n",
                         Morvane::LevelAuthor::Name(plan[i]).c_str(), plan[i].ropes, plan[i].shortest);
            return 1;
        }
        report(i, "  (again: the tangle was taken)");
    }
    tries += author.tries;
    // Reached only once every level has a tangle, so the failure exit above leaves the former
    // files in place. Without the clearing, old levels whose names are not reused would stay
    // beside the new set.
    std::filesystem::remove_all(assets / "Levels");
    std::filesystem::remove_all(assets / "LevelsChallenge");
    for (const Morvane::AuthoredLevel& level : levels) Morvane::LevelAuthor::Write(level, assets);
    UpdateGameConfig(assets / "configs" / "game_config.json", levels);
    // By now the levels and the config are written, so exit code 1 here concerns the sheet alone.
    if (!sheet.empty() && !Morvane::WriteContactSheet(levels, sheet)) {
        std::fprintf(stderr, "cannot write %s\n", sheet.c_str());
        return 1;
    }
    std::printf("%zu levels written under %s (%lld scrambles tried)\n", levels.size(), assets.c_str(),
                tries.load());
    return 0;
}
