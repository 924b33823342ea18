/*
 * Plans the level list, finds a tangle for each plan and turns it into level files. Author drives
 * the work: Pick scrambles a board model and keeps a tangle whose exact shortest solution has the
 * planned length, Tie replays its moves in the rope solver to get the rope shapes, and Author then
 * adds colours, limits and prices for Write to store. The random generator and the set of known
 * tangle keys are shared by all calls on one author, so the order of calls shapes the result as
 * much as the seed does.
 */
#include "tools/levels/level_author.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/ropes/tangle_rig.h"

namespace Morvane {
namespace {

constexpr int kPegs = 5;          // visible end pegs
// One fewer than the pegs, so even four ropes leave a peg free to move to.
constexpr int kPosts = 4;         // start posts of the row
constexpr int kPickTries = 6000;  // scrambles tried per level
constexpr float kSettleSeconds = 1;
constexpr int kPooledParticles = 200;  // as the board gives a fresh rope
constexpr int kGoldPerLevel = 60;      // three stars at 20 gold

// Shortest solution along the main list: about 4 by level 10, 8 by level 60, 13 by level 150.
float BaseDifficulty(int level) {
    struct Knot {
        float level, moves;
    };
    // Straight lines join these knots: level 35 is halfway from 10 to 60 and gets 6. Past the last
    // knot the value stays at 13.
    constexpr Knot knots[] = {{1, 1}, {10, 4}, {60, 8}, {150, 13}};
    for (int i = 1; i < 4; ++i) {
        if (level <= knots[i].level) {
            const float f = (level - knots[i - 1].level) / (knots[i].level - knots[i - 1].level);
            return knots[i - 1].moves + f * (knots[i].moves - knots[i - 1].moves);
        }
    }
    return knots[3].moves;
}

// Waves: a climb to a hard level, then an easy one.
constexpr int kWave[] = {-1, 0, 1, 2, -2};

// Shuffles 0 to from - 1, keeps the first count and sorts them, so the picks are distinct. count
// must not exceed from, or resize would pad the list with zeros.
std::vector<int> PickSorted(int count, int from, std::mt19937& random) {
    std::vector<int> all(from);
    for (int i = 0; i < from; ++i) all[i] = i;
    std::shuffle(all.begin(), all.end(), random);
    all.resize(count);
    std::sort(all.begin(), all.end());
    return all;
}

int RoundTo10(float gold) {
    // Halves round away from zero: 105 becomes 110.
    return static_cast<int>(std::lround(gold / 10)) * 10;
}

bool KindFits(const LevelSpec& plan, const BraidBoard& tied, const std::vector<Move>& solution) {
    const Braid& braid = tied.braid();
    const int n = braid.strands();
    switch (plan.kind) {
        case TangleKind::Any:
            return true;
        case TangleKind::TwistedPair:
            // One pair of ropes wound round each other with a net twist of two or more, in either
            // direction, is enough.
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    if (std::abs(braid.PairTwist(a, b)) >= 2) return true;
            return false;
        case TangleKind::Plait:
            // Every rope crosses at least two others.
            if (n < 3) return false;
            for (int a = 0; a < n; ++a) {
                int crossed = 0;
                // Counts the net twist, so a pair whose crossings cancel out does not count as
                // crossed.
                for (int b = 0; b < n; ++b) crossed += b != a && braid.PairTwist(a, b) != 0;
                if (crossed < 2) return false;
            }
            return true;
        case TangleKind::AllAtOnce: {
            // Plays the solution on a copy, up to but not including its last move, and asks that
            // three ropes are still in play then. The last move therefore has to free them all
            // together.
            BraidBoard board = tied;
            for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
                board.Move(solution[i].first, solution[i].second);
                ReleaseFree(board);
            }
            int inPlay = 0;
            for (int r = 0; r < board.ropeCount(); ++r) inPlay += board.InPlay(r);
            return inPlay >= 3;
        }
    }
    return true;
}

}  // namespace

std::vector<LevelSpec> PlanLevels(std::mt19937& random) {
    std::vector<LevelSpec> plan;
    for (int n = 1; n <= kMainLevels; ++n) {
        LevelSpec level{.number = n};
        // The wave peaks where n % 5 is 3 and drops right after: level 63 has base 8 and gets 10,
        // level 64 has base 8 and gets 6. Below level 10 the swing is halved towards zero, so -1
        // has no effect there.
        const int wave = kWave[n % 5];
        level.shortest =
            std::max(1, static_cast<int>(std::lround(BaseDifficulty(n))) + (n < 10 ? wave / 2 : wave));
        if (n <= 3 || n == 5) {
            level.ropes = 2;
        } else if (n < 10) {
            level.ropes = 3;
        } else {
            // Only the second level of each five may drop to three ropes, and only while its
            // solution is short: level 12 wants 5 moves and gets three.
            level.ropes = (n % 5 == 2 && level.shortest <= 7) ? 3 : 4;
        }
        // Taken together, these limits give levels 1 and 2 one move, the other two-rope levels (3
        // and 5) exactly two, and later levels at least two.
        if (level.ropes == 2) level.shortest = std::min(level.shortest, 2);
        if (n <= 2) level.shortest = 1;
        if (n > 2) level.shortest = std::max(level.shortest, 2);
        level.longRopes = n >= 12 && n % 6 == 0;
        // Where the patterns meet, the last one wins: levels 16 and 49 match an earlier rule too
        // but become AllAtOnce.
        if (n >= 8 && n % 9 == 4) level.kind = TangleKind::TwistedPair;
        if (n >= 8 && n % 9 == 7) level.kind = TangleKind::Plait;
        if (n >= 10 && n % 11 == 5) level.kind = TangleKind::AllAtOnce;
        plan.push_back(level);
    }
    for (int i = 1; i <= kChallenges; ++i) {
        LevelSpec level{.number = i, .challenge = true};
        // A challenge is two moves harder than the base of the main level it opens at: challenge 1
        // takes level 10's 4 and wants 6. The rope count stays at the default of four.
        level.shortest = static_cast<int>(std::lround(BaseDifficulty(i * kLevelsPerChallenge))) + 2;
        level.longRopes = i % 4 == 3;
        level.kind = i % 5 == 0 ? TangleKind::Plait : TangleKind::Any;
        plan.push_back(level);
    }
    (void)random;
    return plan;
}

// Both lists number from 1, so the prefix is what keeps their names apart.
std::string LevelAuthor::Name(const LevelSpec& plan) {
    return (plan.challenge ? "challenge_config_" : "level_config_") + std::to_string(plan.number);
}

// Starts from an untied board and plays random legal moves until the length is reached, without
// releasing ropes that come free. It needs at least two ropes and one empty peg; otherwise the
// list of options could run empty.
Tangle LevelAuthor::Scramble(const LevelSpec& plan, int length) {
    Tangle tangle{.pegCount = kPegs};
    // Both lists are sorted, so rope r joins the r-th chosen post to the r-th chosen peg and the
    // ropes start in the same order at both ends.
    tangle.posts = PickSorted(plan.ropes, kPosts, random_);
    tangle.untied = PickSorted(plan.ropes, kPegs, random_);
    BraidBoard board(kPegs, tangle.posts, tangle.untied);
    Move last{-1, -1};
    while (static_cast<int>(tangle.moves.size()) < length) {
        std::vector<Move> options;
        for (int from = 0; from < kPegs; ++from) {
            if (board.RopeOnPeg(from) < 0) continue;
            for (int to = 0; to < kPegs; ++to) {
                if (to == from || board.RopeOnPeg(to) >= 0) continue;
                if (from == last.second && to == last.first) continue;  // undoes the last move
                if (from == last.second) continue;                      // the same rope again: one move
                options.emplace_back(from, to);
            }
        }
        const Move m = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random_)];
        board.Move(m.first, m.second);
        tangle.moves.push_back(m);
        last = m;
    }
    return tangle;
}

// Fills in the tangle, the solution and its length, and records the key so that the tangle is not
// picked again. Tutorials come back without blueprints, while searched levels come back already
// tied.
bool LevelAuthor::Pick(const LevelSpec& plan, AuthoredLevel& level) {
    if (!plan.challenge && plan.number <= 2) {
        // The tutorials: level 1 is solved from end peg 2 to 4, level 2 from 3 to 1.
        const Move tutorial = plan.number == 1 ? Move{2, 4} : Move{3, 1};
        level.tangle = {.pegCount = kPegs, .posts = {1, 2}};
        level.tangle.untied = plan.number == 1 ? std::vector<int>{3, 4} : std::vector<int>{1, 2};
        // The tangle is the taught move played backwards: for level 1 the rope on peg 4 goes to 2,
        // and the player brings it back.
        level.tangle.moves = {{tutorial.second, tutorial.first}};
        BraidBoard tied = level.tangle.Tied();
        if (!tied.FreeRopes().empty()) return false;
        tied.Move(tutorial.first, tutorial.second);
        ReleaseFree(tied);
        if (!tied.AllReleased()) return false;
        // The search confirms that one move is enough, but it may find a different one, so its
        // path is replaced by the taught move.
        level.shortest = ShortestSolution(level.tangle.Tied(), 1, &level.solution);
        level.solution = {tutorial};
        keys_.insert(TangleKey(level.tangle.Tied()));
        return level.shortest == 1;
    }
    for (int attempt = 0; attempt < kPickTries; ++attempt) {
        ++tries;
        // For a wanted solution of 4 moves the scramble has 4 to 14, because many of the moves may
        // not add to the difficulty.
        const int length = plan.shortest + std::uniform_int_distribution<int>(0, plan.shortest + 6)(random_);
        Tangle tangle = Scramble(plan, length);
        const BraidBoard tied = tangle.Tied();
        if (!tied.FreeRopes().empty()) continue;
        std::vector<Move> solution;
        // The search stops at the planned length, so a harder tangle returns -1 and an easier one
        // a smaller number; both are dropped.
        if (ShortestSolution(tied, plan.shortest, &solution) != plan.shortest) continue;
        // The wanted kind is insisted on for the first 3000 tries only; after that any tangle of
        // the right length will do.
        if (attempt < kPickTries / 2 && !KindFits(plan, tied, solution)) continue;
        const std::string key = TangleKey(tied);
        if (keys_.count(key)) continue;
        level.tangle = std::move(tangle);
        level.shortest = plan.shortest;
        level.solution = std::move(solution);
        // Tying is the last test, and it works on a copy so that a failed attempt leaves no partly
        // filled blueprints in level. The key is stored only after it succeeds, so a tangle that
        // would not tie is not marked as used.
        AuthoredLevel tiedLevel = level;
        if (!Tie(tiedLevel)) continue;
        level = std::move(tiedLevel);
        keys_.insert(key);
        return true;
    }
    return false;
}

// Replays the tangle's moves with simulated ropes and stores their settled shapes. It returns
// false as soon as the simulation and the braid model disagree, so the shapes in the files match
// the puzzle that was searched.
bool LevelAuthor::Tie(AuthoredLevel& level) {
    TangleRigSettings settings;
    settings.pegCount = level.tangle.pegCount;
    settings.longRopes = level.plan.longRopes;
    settings.startPegs = level.tangle.untied;
    settings.posts = level.tangle.posts;
    TangleRig rig(settings);
    for (const Move& m : level.tangle.moves) {
        if (!rig.Move(m.first, m.second) || !rig.lastLanding().braidAgrees) return false;
    }
    rig.Settle(kSettleSeconds);
    // Checked again after settling, since the ropes may have shifted after the last landing.
    if (!rig.Read().SameAs(rig.model().braid()) || !rig.Judge().empty()) return false;
    level.blueprints.clear();
    for (int r = 0; r < rig.ropeCount(); ++r) {
        const auto positions = rig.solver().Positions(rig.rope(r));
        const marrow::RopeBlueprint& untied = rig.blueprint(r);
        // Positions and rest lengths come from different sources and are stored together, so the
        // particle counts must match.
        if (static_cast<int>(positions.size()) != untied.count()) return false;
        std::vector<marrow::RopeBlueprintParticle> particles(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) particles[i].position = positions[i];
        marrow::RopeBlueprint blueprint;
        blueprint.pooledParticles = kPooledParticles;
        blueprint.SetPhase(r + 1);
        // Only the positions come from the tied rope. The rest lengths stay those of the untied
        // one, so any stretch in the settled pose does not become the rope's natural length.
        blueprint.Set(std::move(particles), untied.restLengths());
        level.blueprints.push_back(std::move(blueprint));
    }
    return true;
}

// Compares by TangleKey, so a mirrored or shifted copy of a known tangle also counts as taken.
bool LevelAuthor::Claim(const AuthoredLevel& level) {
    return keys_.insert(TangleKey(level.tangle.Tied())).second;
}

bool LevelAuthor::Author(const LevelSpec& plan, AuthoredLevel& level) {
    level = {};
    level.plan = plan;
    if (!Pick(plan, level)) return false;
    // Only the tutorials still need tying here.
    if (level.blueprints.empty() && !Tie(level)) return false;
    // Drawn from a shuffled list, so no two ropes of a level share a colour; this allows for at
    // most four ropes.
    std::vector<int> colours{1, 2, 3, 4};
    std::shuffle(colours.begin(), colours.end(), random_);
    colours.resize(plan.ropes);
    level.colours = colours;
    // A shortest solution of 5 gives 5 steps, one of 6 gives 7.
    const int starSteps = level.shortest + (level.shortest > kLongSolution ? 1 : 0);
    if (plan.challenge) {
        // Odd challenges limit the moves and even ones the time; the other limit keeps its 0.
        // Challenge 2 has a shortest solution of 7 and so allows 38 seconds.
        if (plan.number % 2 == 1) {
            level.maxStep = level.shortest + 1;  // one spare move
        } else {
            level.maxTime = kSecondsPerMove * static_cast<float>(level.shortest) + kSecondsExtra;
        }
        // Challenge 1 comes to 105 and costs 110; its reward is taken from the rounded cost, 275
        // rounded to 280.
        level.cost = RoundTo10(kGoldPerLevel * (1.5f + 0.25f * static_cast<float>(plan.number)));
        level.reward = RoundTo10(2.5f * static_cast<float>(level.cost));
    } else {
        level.maxStep =
            starSteps + std::uniform_int_distribution<int>(kMinSpareSteps, kMaxSpareSteps)(random_);
        // This is the spare part of the limit, 3 to 5: with 7 star steps and 4 spare, maxStep is
        // 11 and this is 4.
        level.maxStarLeftStep = level.maxStep - starSteps;
    }
    return true;
}

namespace {

// Four decimals without trailing zeros: 1.5000 becomes 1.5 and 2.0000 becomes 2. The fixed format
// always prints a decimal point, which stops the stripping before the zeros of a number such as
// 10. A tiny negative value would end as -0 and is written as 0.
std::string Fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
    std::string s = text;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// A tied rope, compact: positions and rest lengths to 1e-4 units, nothing that has a default.
std::string BlueprintJson(const marrow::RopeBlueprint& blueprint) {
    std::string text = "{\"thickness\":" + Fixed(blueprint.thickness) +
                       ",\"resolution\":1,\"pooledParticles\":" + std::to_string(blueprint.pooledParticles) +
                       ",\"phase\":" + std::to_string(blueprint.phase()) + ",\"particles\":[";
    for (std::size_t i = 0; i < blueprint.particles().size(); ++i) {
        const glm::vec3 p = blueprint.particles()[i].position;
        text += (i ? ",{\"position\":[" : "{\"position\":[") + Fixed(p.x) + "," + Fixed(p.y) + "," +
                Fixed(p.z) + "]}";
    }
    text += "],\"restLengths\":[";
    for (std::size_t i = 0; i < blueprint.restLengths().size(); ++i)
        text += (i ? "," : "") + Fixed(blueprint.restLengths()[i]);
    return text + "]}\n";
}

}  // namespace

// Stores the level as one JSON file and each rope as a numbered blueprint file in a subfolder. The
// blueprint number is the rope's index, the same order as in starts, ends and materialIndexs.
void LevelAuthor::Write(const AuthoredLevel& level, const std::filesystem::path& assets) {
    const std::filesystem::path folder = assets / (level.plan.challenge ? "LevelsChallenge" : "Levels");
    std::filesystem::create_directories(folder / "Blueprints");
    const std::string name = Name(level.plan);
    const BraidBoard tied = level.tangle.Tied();
    nlohmann::ordered_json json;
    std::vector<int> starts, ends, readyEnds, from, to;
    for (std::size_t r = 0; r < level.tangle.posts.size(); ++r) {
        // Posts and pegs are written counting from 1, while the moves below keep the 0-based pegs
        // of the board.
        starts.push_back(level.tangle.posts[r] + 1);
        ends.push_back(level.tangle.untied[r] + 1);
        readyEnds.push_back(tied.PegOfRope(static_cast<int>(r)) + 1);
    }
    for (const Move& m : level.tangle.moves) {
        from.push_back(m.first);
        to.push_back(m.second);
    }
    json["starts"] = starts;
    json["ends"] = ends;
    json["materialIndexs"] = level.colours;
    json["stepsFrom"] = from;
    json["stepsTo"] = to;
    // The scramble moves only the peg ends, so the posts are the same before and after; readyEnds
    // holds the pegs once all steps are played.
    json["readyStarts"] = starts;
    json["readyEnds"] = readyEnds;
    json["LevelMode"] = level.plan.challenge ? 1 : 0;
    json["maxStep"] = level.maxStep;
    json["maxTime"] = level.maxTime;
    json["cost"] = level.cost;
    json["reward"] = level.reward;
    json["ropeAttribGroup"] = level.plan.longRopes ? 1 : 0;
    json["maxStarLeftStep"] = level.maxStarLeftStep;
    json["isBlueprintsReady"] = true;
    std::ofstream(folder / (name + ".json")) << json.dump() << "\n";
    for (std::size_t r = 0; r < level.blueprints.size(); ++r) {
        std::ofstream(folder / "Blueprints" / (name + "_blueprint" + std::to_string(r) + ".json"))
            << BlueprintJson(level.blueprints[r]);
    }
}

}  // namespace Morvane
