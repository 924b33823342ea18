/*
 * Turns a level's JSON text into a checked LevelData and keeps its paired lists in step when they
 * are edited. FromJson reads the document into a fresh level whose members Fields names, then
 * tests list lengths, number ranges and mode before handing it out. Later edits through the
 * setters do not run those tests again. The setters replace whole lists rather than adding to
 * them.
 */
#include "game/data/level_data.h"

#include "game/data/asset_reader.h"

namespace Morvane {

// The strings are the member names in the level files, so renaming one cuts it off from the
// existing assets. blueprints has no entry because it is not part of the JSON.
template <class V>
void Fields(V& v, LevelData& d) {
    v("sceneId", d.sceneId);
    v("starts", d.starts);
    v("ends", d.ends);
    v("materialIndexs", d.materialIndexs);
    v("stepsFrom", d.stepsFrom);
    v("stepsTo", d.stepsTo);
    v("readyStarts", d.readyStarts);
    v("readyEnds", d.readyEnds);
    v("LevelMode", d.LevelMode);
    v("maxStep", d.maxStep);
    v("maxTime", d.maxTime);
    v("cost", d.cost);
    v("reward", d.reward);
    v("ropeAttribGroup", d.ropeAttribGroup);
    v("icon", d.icon);
    v("maxStarLeftStep", d.maxStarLeftStep);
    v("isBlueprintsReady", d.isBlueprintsReady);
}

namespace {

// The error is placed on the second list: three starts and two ends are reported under "ends".
void RequireSameLength(const detail::AssetReader& reader, const char* a, const std::vector<int>& first,
                       const char* b, const std::vector<int>& second) {
    if (first.size() != second.size()) reader.Fail(b, std::string("must have as many entries as ") + a);
}

// The error names the element, so a 0 in third place of starts is reported as "starts[2]".
void RequireAtLeast(const detail::AssetReader& reader, const char* name, const std::vector<int>& values,
                    int minimum) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < minimum) {
            reader.Fail(std::string(name) + "[" + std::to_string(i) + "]",
                        "must be " + std::to_string(minimum) + " or more");
        }
    }
}

}  // namespace

std::vector<std::pair<int, int>> LevelData::GetSteps() const {
    std::vector<std::pair<int, int>> steps;
    // The two lists are public and may differ in length outside FromJson; the shorter one decides,
    // so three froms and two tos give two steps.
    for (std::size_t i = 0; i < stepsFrom.size() && i < stepsTo.size(); ++i)
        steps.emplace_back(stepsFrom[i], stepsTo[i]);
    return steps;
}

void LevelData::SetSteps(const std::vector<std::pair<int, int>>& steps) {
    ClearSteps();
    for (const auto& [from, to] : steps) {
        stepsFrom.push_back(from);
        stepsTo.push_back(to);
    }
}

void LevelData::SetStartsEnds(const std::vector<int>& newStarts, const std::vector<int>& newEnds) {
    starts = GenericExtension::DeepClone(newStarts);
    ends = GenericExtension::DeepClone(newEnds);
    // A new layout drops any colours chosen before, so SetMaterialIndexs has to come after this
    // call. The ready layout and its flag stay as they were.
    materialIndexs = DefaultMaterialIndexs();
}

void LevelData::ClearReadyStartsEnds() {
    readyStarts.clear();
    readyEnds.clear();
    isBlueprintsReady = false;
}

void LevelData::SetReadyStartsEnds(const std::vector<int>& newStarts, const std::vector<int>& newEnds) {
    readyStarts = GenericExtension::DeepClone(newStarts);
    readyEnds = GenericExtension::DeepClone(newEnds);
    isBlueprintsReady = true;
}

LevelData LevelData::FromJson(std::string_view text, std::string_view source) {
    const detail::AssetReader reader(source);
    LevelData level;
    reader.ReadDocument(text, level);
    RequireSameLength(reader, "starts", level.starts, "ends", level.ends);
    RequireSameLength(reader, "stepsFrom", level.stepsFrom, "stepsTo", level.stepsTo);
    RequireSameLength(reader, "readyStarts", level.readyStarts, "readyEnds", level.readyEnds);
    RequireAtLeast(reader, "starts", level.starts, 1);  // pegs count from 1 in level data
    RequireAtLeast(reader, "ends", level.ends, 1);
    RequireAtLeast(reader, "materialIndexs", level.materialIndexs, 1);
    RequireAtLeast(reader, "stepsFrom", level.stepsFrom, 0);  // board pegs count from 0
    RequireAtLeast(reader, "stepsTo", level.stepsTo, 0);
    // A level without colours takes the default ones, which must then be enough for its ropes.
    const std::size_t colours =
        level.materialIndexs.empty() ? DefaultMaterialIndexs().size() : level.materialIndexs.size();
    // Spare colours are allowed: two ropes pass with the four defaults, while five ropes without a
    // list fail as 4 < 5.
    if (colours < level.starts.size()) {
        reader.Fail("materialIndexs", "must give a colour to every rope");
    }
    // Gold paid to play and won: a negative one would turn the one into the other.
    for (const auto& [name, gold] : {std::pair{"cost", level.cost}, std::pair{"reward", level.reward}}) {
        if (gold < 0 || gold > kMaxGold) reader.Fail(name, "must be 0 to " + std::to_string(kMaxGold));
    }
    if (level.LevelMode != kNormalMode && level.LevelMode != kChallengeMode)
        reader.Fail("LevelMode", "must be 0 or 1");
    return level;
}

}  // namespace Morvane
