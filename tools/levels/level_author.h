// Authoring of the shipped levels: a plan of rope counts and difficulties, tangles picked for it by
// exact search, tied with the rope solver and the game's move timings, and written as level files
// and rope blueprints.
#pragma once

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/rope/rope_blueprint.h"
#include "tools/levels/level_search.h"

namespace Morvane {

// What a tangle is picked for, besides its difficulty.
enum class TangleKind { Any, TwistedPair, Plait, AllAtOnce };

struct LevelSpec {
    int number = 1;  // 1-based, within its list
    bool challenge = false;
    int ropes = 4;
    int shortest = 1;  // wanted length of the shortest solution
    bool longRopes = false;
    TangleKind kind = TangleKind::Any;
};

struct AuthoredLevel {
    LevelSpec plan;
    Tangle tangle;
    int shortest = 0;
    std::vector<Move> solution;
    std::vector<int> colours;  // 1-based, per rope
    int maxStep = 0;
    int maxStarLeftStep = 0;
    float maxTime = 0;
    int cost = 0, reward = 0;
    std::vector<marrow::RopeBlueprint> blueprints;  // the tied ropes
};

// Rules of the stars and limits.
constexpr int kLongSolution = 5;   // above this the stars allow one spare move
constexpr int kMinSpareSteps = 3;  // the step limit leaves 3 to 5 moves beyond the stars
constexpr int kMaxSpareSteps = 5;
constexpr float kSecondsPerMove = 4;  // timed challenges
constexpr float kSecondsExtra = 10;
constexpr int kMainLevels = 150;
constexpr int kChallenges = 15;
constexpr int kLevelsPerChallenge = 10;  // a challenge opens every ten levels

std::vector<LevelSpec> PlanLevels(std::mt19937& random);

class LevelAuthor {
public:
    explicit LevelAuthor(unsigned seed) : random_(seed) {}
    // Picks and ties a level for the plan, unlike every tangle this author has made or claimed;
    // false when no tangle was found within the tries.
    bool Author(const LevelSpec& plan, AuthoredLevel& level);
    // Takes a level made elsewhere into the set of made tangles; false when it was there already.
    bool Claim(const AuthoredLevel& level);
    // Writes the level file and its blueprints under `assets`.
    static void Write(const AuthoredLevel& level, const std::filesystem::path& assets);
    static std::string Name(const LevelSpec& plan);

    long long tries = 0;

private:
    bool Pick(const LevelSpec& plan, AuthoredLevel& level);
    bool Tie(AuthoredLevel& level);
    Tangle Scramble(const LevelSpec& plan, int length);

    std::mt19937 random_;
    std::set<std::string> keys_;  // tangles already shipped
};

}  // namespace Morvane
