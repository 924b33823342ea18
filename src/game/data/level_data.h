// One level as authored: its pegs, colours, limits and recorded solution, with the rope
// blueprints that the loader adds. One JSON asset per level (Levels/<name>.json,
// LevelsChallenge/<name>.json) whose members are the fields below, all optional.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/assets.h"
#include "game/core/generic_extension.h"

namespace Morvane {

// A rope's authored path of control points, in the rope engine's own format: a parsed JSON asset
// (Levels/Blueprints/<level>_blueprint<r>.json), shared and read-only, owned by the asset cache.
using RopeBlueprint = marrow::Template;

class LevelData {
public:
    static constexpr int kNormalMode = 0;
    static constexpr int kChallengeMode = 1;
    static constexpr int kLongRopeGroup = 1;    // ropeAttribGroup that takes the LONG rope settings
    static constexpr int kMaxGold = 1'000'000;  // of cost and reward (the shipped ones are below 1,000)

    std::string sceneId = "level1";
    std::vector<int> starts;          // per rope, the peg its start point hangs from, from 1
    std::vector<int> ends;            // per rope, the end peg of its control point, from 1
    std::vector<int> materialIndexs;  // per rope, its colour from 1; [1, 2, 3, 4] after load when empty
    std::vector<int> stepsFrom;       // a recorded solution, pegs from 0
    std::vector<int> stepsTo;
    std::vector<int> readyStarts;  // the layout that the stored blueprints fit
    std::vector<int> readyEnds;
    int LevelMode = kNormalMode;
    int maxStep = 0;    // 0 or less: no limit
    float maxTime = 0;  // seconds; above 0 makes a timed challenge
    int cost = 0;       // gold to play a challenge
    int reward = 0;     // gold for a challenge's first win
    int ropeAttribGroup = 0;
    std::string icon;
    int maxStarLeftStep = 0;                       // steps to be left for 3 stars
    std::vector<const RopeBlueprint*> blueprints;  // one per rope, filled at load; nullptr when missing
    bool isBlueprintsReady = false;

    int GetRopeCount() const { return static_cast<int>(starts.size()); }
    std::vector<int> GetStarts() const { return GenericExtension::DeepClone(starts); }
    std::vector<int> GetEnds() const { return GenericExtension::DeepClone(ends); }
    std::vector<int> GetMaterialIndexs() const { return GenericExtension::DeepClone(materialIndexs); }
    std::vector<int> GetReadyStarts() const { return GenericExtension::DeepClone(readyStarts); }
    std::vector<int> GetReadyEnds() const { return GenericExtension::DeepClone(readyEnds); }
    std::vector<std::pair<int, int>> GetSteps() const;
    void SetSteps(const std::vector<std::pair<int, int>>& steps);
    void ClearSteps() {
        stepsFrom.clear();
        stepsTo.clear();
    }
    void SetStartsEnds(const std::vector<int>& newStarts, const std::vector<int>& newEnds);
    void SetMaterialIndexs(const std::vector<int>& indexs) {
        materialIndexs = GenericExtension::DeepClone(indexs);
    }
    void ClearReadyStartsEnds();
    void SetReadyStartsEnds(const std::vector<int>& newStarts, const std::vector<int>& newEnds);
    void SetRopeAttribGroup(int group) { ropeAttribGroup = group; }
    void SetMaxStep(int step) { maxStep = step; }
    void SetMaxTime(float time) { maxTime = time; }
    void SetCost(int value) { cost = value; }
    void SetReward(int value) { reward = value; }
    void SetMaxStarLeftStep(int step) { maxStarLeftStep = step; }
    void Save() {}

    // The colours used when a level names none.
    static std::vector<int> DefaultMaterialIndexs() { return {1, 2, 3, 4}; }

    // Throws marrow::AssetError naming the file and the member at fault.
    static LevelData FromJson(std::string_view text, std::string_view source);
};

}  // namespace Morvane
