// Makes tied levels the way a level author does: four ropes start untied, their rope ends on pegs
// 0-3 in the order of their posts; a list of moves is replayed on the rope rig (the board's
// geometry and timings), the ropes settle, and each rope is stored as a blueprint with its
// particles where they hang and the rest lengths it was made with. The level's solution is the
// moves taken back in reverse order.
//
//   dunmarrow-make-levels ASSETS_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/ropes/tangle_rig.h"

namespace {

struct LevelPlan {
    std::vector<std::pair<int, int>> moves;  // (from peg, to peg) that tie the board
    int spareSteps = 0;                      // steps beyond the solution
    int ropeAttribGroup = 0;
};

// Same as the rig's (and the board's) fresh two-point rope.
marrow::RopeBlueprint FreshBlueprint(const Morvane::TangleRig& rig, int rope, int peg) {
    const glm::vec3 post = rig.PostPosition(rope);
    const glm::vec3 end = rig.PegPosition(peg);
    const glm::vec3 dir = glm::normalize(end - post);
    marrow::RopeBlueprint blueprint;
    marrow::RopeControlPoint start{.name = "start", .position = post, .phase = rope + 1};
    start.inTangent = -0.05f * dir;
    start.outTangent = 0.05f * dir;
    marrow::RopeControlPoint last{.name = "end", .position = end, .phase = rope + 1};
    last.inTangent = -0.05f * dir;
    last.outTangent = 0.05f * dir;
    blueprint.path.Add(start);
    blueprint.path.Add(last);
    blueprint.Generate();
    blueprint.SetPhase(rope + 1);
    return blueprint;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dunmarrow-make-levels ASSETS_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "Levels" / "Blueprints");
    const std::vector<LevelPlan> plans = {
        {{{0, 4}}, 1},
        {{{0, 4}, {3, 0}}, 1},
        {{{0, 4}, {3, 0}, {1, 3}}, 2},
        {{{0, 4}, {3, 0}, {1, 3}, {4, 1}}, 2},
        {{{0, 4}, {3, 0}, {1, 3}, {4, 1}, {0, 4}, {2, 0}}, 3},
        {{{0, 4}, {3, 0}, {1, 3}, {4, 1}, {0, 4}, {2, 0}}, 3, 1},
        {{{0, 4}, {3, 0}}, 0},
    };
    for (std::size_t n = 0; n < plans.size(); ++n) {
        const LevelPlan& plan = plans[n];
        Morvane::TangleRigSettings settings;
        settings.longRopes = plan.ropeAttribGroup == 1;
        Morvane::TangleRig rig(settings);
        std::vector<int> pegOf{0, 1, 2, 3};
        for (const auto& [from, to] : plan.moves) {
            if (!rig.Move(from, to)) {
                std::fprintf(stderr, "level %zu: move %d->%d refused\n", n + 1, from, to);
                return 1;
            }
            for (int& p : pegOf) {
                if (p == from) p = to;
            }
        }
        rig.Settle(2);
        const std::vector<int> free = rig.Judge();
        const std::string name = "level_config_" + std::to_string(n + 1);
        nlohmann::ordered_json level;
        level["sceneId"] = "level1";
        std::vector<int> starts{1, 2, 3, 4}, ends;
        for (int p : pegOf) ends.push_back(p + 1);
        level["starts"] = starts;
        level["ends"] = ends;
        level["readyStarts"] = starts;
        level["readyEnds"] = ends;
        level["isBlueprintsReady"] = true;
        level["materialIndexs"] = {1, 2, 3, 4};
        std::vector<int> from, to;
        for (auto it = plan.moves.rbegin(); it != plan.moves.rend(); ++it) {
            from.push_back(it->second);
            to.push_back(it->first);
        }
        level["stepsFrom"] = from;
        level["stepsTo"] = to;
        const int solution = static_cast<int>(plan.moves.size());
        level["maxStep"] = solution + plan.spareSteps;
        level["maxStarLeftStep"] = plan.spareSteps;
        level["ropeAttribGroup"] = plan.ropeAttribGroup;
        std::ofstream(root / "Levels" / (name + ".json")) << level.dump(1) << "\n";
        for (int r = 0; r < Morvane::TangleRig::kRopes; ++r) {
            marrow::RopeBlueprint blueprint = FreshBlueprint(rig, r, r);
            std::vector<marrow::RopeBlueprintParticle> particles = blueprint.particles();
            const auto positions = rig.solver().Positions(rig.rope(r));
            if (positions.size() != particles.size()) {
                std::fprintf(stderr, "level %zu rope %d: %zu particles, blueprint %zu\n", n + 1, r,
                             positions.size(), particles.size());
                return 1;
            }
            for (std::size_t i = 0; i < particles.size(); ++i) {
                particles[i].position = positions[i];
                particles[i].velocity = glm::vec3(0);
            }
            blueprint.Set(std::move(particles), blueprint.restLengths());
            std::ofstream(root / "Levels" / "Blueprints" /
                          (name + "_blueprint" + std::to_string(r) + ".json"))
                << blueprint.ToJson() << "\n";
        }
        std::printf("%s: %zu moves, ends", name.c_str(), plan.moves.size());
        for (int e : ends) std::printf(" %d", e);
        std::printf(", free after settling:");
        for (int f : free) std::printf(" %d", f);
        std::printf("\n");
    }
    return 0;
}
