/*
 * Loads the two configs at wake, builds the tables of normal and challenge levels in Init, and
 * then serves levels and blueprints by level number. Awake must come first because Init takes its
 * counts and names from the config, and CheckLevels comes after Init because it inspects the
 * finished tables. Each table runs parallel to its name list, with a null entry where a level did
 * not load; CheckLevels turns such a gap into an error. The tables own the levels, so the lookups
 * hand out plain pointers into them.
 */
#include "game/data/game_config_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/data/level_data_manager.h"
#include "game/platform/app_manager.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/level_rules.h"

namespace Morvane {
namespace {

// Turns an absent asset into an AssetError that names the path, so the parsers are given text only
// when there was a file to read.
std::string ReadAsset(const std::string& path) {
    std::optional<std::string> text = marrow::Engine::Current().assets().ReadText(path);
    if (!text) throw marrow::AssetError(path + ": missing asset");
    return *text;
}

}  // namespace

void GameConfigMgr::Awake() {
    // The first scene carries the manager; the levels it loads at start-up serve every later scene.
    marrow::Engine::Current().KeepAcrossLoads(object());
    LoadConfigs();
    LevelDataManager::PreloadBlueprints();  // read by Init(), a few frames from now
    _levelMgr = LevelMgr::Instance();
    Messenger::AddListener(GameEvent::RESET_LEVEL_STARTSENDS,
                           Bind(this, &GameConfigMgr::ResetLevelStartEnds));
}

void GameConfigMgr::OnDestroy() {
    // Replaces the base's handling: a later access finds or makes a manager again.
    if (MessengerInternal::HasEntry(GameEvent::RESET_LEVEL_STARTSENDS)) {
        Messenger::RemoveListener(GameEvent::RESET_LEVEL_STARTSENDS,
                                  Bind(this, &GameConfigMgr::ResetLevelStartEnds));
    }
}

// Each path is passed twice, once to read and once as the name that errors carry. A member is
// assigned only after its FromJson has returned, so a fault leaves that member as it was; a fault
// in the game config also stops the skins from being read.
void GameConfigMgr::LoadConfigs() {
    config = GameConfig::FromJson(ReadAsset(configAsset), configAsset);
    dressingConfig2 = DressingConfig::FromJson(ReadAsset(dressingConfigAsset), dressingConfigAsset);
}

void GameConfigMgr::Init() {
    InitLevelData();
    InitLevelDataChallenge();
}

void GameConfigMgr::InitLevelData() {
    // Destroys the levels of an earlier run, so pointers obtained from GetLevelData do not survive
    // a second Init.
    LeveDatas.clear();
    // Taken before the loop appends names; CheckLevelList needs it to tell an authored name from a
    // filled-in one.
    authoredLevels_ = config.LEVEL_LIST.size();
    for (int i = 0; i < config.LEVEL_COUNT; ++i) {
        // With 3 authored names and LEVEL_COUNT 5, the passes i = 3 and i = 4 append
        // "level_config_4" and "level_config_5". One append per pass is enough, because the list
        // already holds at least i names.
        if (static_cast<int>(config.LEVEL_LIST.size()) <= i) {
            config.LEVEL_LIST.push_back("level_config_" + std::to_string(i + 1));
        }
        const std::string name = config.LEVEL_LIST[static_cast<std::size_t>(i)];
        if (i < abTestNum) GetABTestMode();
        std::unique_ptr<LevelData> level = LevelDataManager::GetLeveData(name, 0);
        // Fetched before the move below, which leaves level empty; the object itself stays where
        // it is.
        LevelData* loaded = level.get();
        // A level that failed to load is stored as null too. Skipping it would shift the later
        // ones, and level 4 would be found under number 3.
        LeveDatas.push_back(std::move(level));
        if (loaded == nullptr) {
            marrow::LogWarning(" InitLevelData======={}======null", i);
            continue;
        }
        // Only a level without ropes has its mode set here; with ropes it keeps the mode it was
        // loaded with.
        if (loaded->GetRopeCount() == 0) loaded->LevelMode = LevelData::kNormalMode;
        // Rebuilt from scratch so that entry r belongs to rope r. The pointers do not own the
        // blueprints.
        loaded->blueprints.clear();
        for (int r = 0; r < loaded->GetRopeCount(); ++r) {
            loaded->blueprints.push_back(LevelDataManager::GetBluePrint(GetBluePrintName(name, r), 0));
        }
        if (loaded->materialIndexs.empty()) loaded->materialIndexs = LevelData::DefaultMaterialIndexs();
    }
}

// Same scheme as InitLevelData, with its own list, "challenge_config_" names and challenge
// loaders. A count of 0 leaves the table empty.
void GameConfigMgr::InitLevelDataChallenge() {
    LeveDatasChallenge.clear();
    authoredChallenges_ = config.LEVEL_LIST_CHALLENGE.size();
    for (int i = 0; i < config.LEVEL_COUNT_CHALLENGE; ++i) {
        if (static_cast<int>(config.LEVEL_LIST_CHALLENGE.size()) <= i) {
            config.LEVEL_LIST_CHALLENGE.push_back("challenge_config_" + std::to_string(i + 1));
        }
        const std::string name = config.LEVEL_LIST_CHALLENGE[static_cast<std::size_t>(i)];
        std::unique_ptr<LevelData> level = LevelDataManager::GetLeveDataChallenge(name);
        LevelData* loaded = level.get();
        LeveDatasChallenge.push_back(std::move(level));
        if (loaded == nullptr) {
            marrow::LogWarning(" InitLevelDataChallenge======={}======null", i);
            continue;
        }
        if (loaded->GetRopeCount() == 0) loaded->LevelMode = LevelData::kChallengeMode;
        loaded->blueprints.clear();
        for (int r = 0; r < loaded->GetRopeCount(); ++r) {
            loaded->blueprints.push_back(LevelDataManager::GetBluePrintChallenge(GetBluePrintName(name, r)));
        }
        if (loaded->materialIndexs.empty()) loaded->materialIndexs = LevelData::DefaultMaterialIndexs();
    }
}

// Normal levels are checked first, and the first fault throws, so a broken challenge shows up only
// once the normal levels pass.
void GameConfigMgr::CheckLevels() const {
    CheckLevelList(LeveDatas, config.LEVEL_LIST, authoredLevels_, "LEVEL_LIST", "LEVEL_COUNT", false);
    CheckLevelList(LeveDatasChallenge, config.LEVEL_LIST_CHALLENGE, authoredChallenges_,
                   "LEVEL_LIST_CHALLENGE", "LEVEL_COUNT_CHALLENGE", true);
}

void GameConfigMgr::CheckLevelList(const std::vector<std::unique_ptr<LevelData>>& levels,
                                   const std::vector<std::string>& names, std::size_t authored,
                                   const char* listKey, const char* countKey, bool challenge) const {
    // The name list may be longer than the table when the config names more levels than its count;
    // the surplus names are not checked.
    for (std::size_t i = 0; i < levels.size() && i < names.size(); ++i) {
        const std::string file = (challenge ? LevelDataManager::ResourcesPathNameChallenge(names[i])
                                            : LevelDataManager::ResourcesPathName(names[i], 0)) +
                                 ".json";
        // Must precede the checks below, which read through the pointer.
        if (levels[i] == nullptr) {
            // A name the config gives, or one filled in up to the count.
            const std::string key =
                i < authored ? std::string(listKey) + "[" + std::to_string(i) + "]" : std::string(countKey);
            // Names the config asset, since the config asked for a file that did not load; the
            // later faults name the level's own file. With 3 authored names and a count of 5, a
            // gap at index 1 is reported as LEVEL_LIST[1] and one at index 4 as LEVEL_COUNT.
            throw marrow::AssetError(fmt::format("{}: {}: no level file {}", configAsset, key, file));
        }
        const std::string scene = "scenes/" + levels[i]->sceneId + ".json";
        if (!marrow::Engine::Current().assets().Exists(scene))
            throw marrow::AssetError(fmt::format("{}: sceneId: no scene {}", file, scene));
        // A fault without a file of its own is put down to the level file; one that carries a file
        // describes itself.
        if (auto fault = FindLevelFault(*levels[i], kShippedBoard)) {
            throw marrow::AssetError(fault->file.empty() ? file + ": " + fault->message : fault->Describe());
        }
    }
}

LevelData* GameConfigMgr::GetLevelData(int id, int mode) {
    return mode == LevelData::kChallengeMode ? GetLevelDataChallenge(id) : GetLevelData(id);
}

// Not a pure lookup: a number past the table may append draws to config.EX_LEVEL_INDEXS. The draw
// is kept, so the same number gives the same level for the rest of the run. The result can also be
// null for a level within the table that did not load.
LevelData* GameConfigMgr::GetLevelData(int id) {
    if (id < 1) {
        marrow::LogWarning(" GetLevelData ERROR id = {}", id);
        return nullptr;
    }
    const int count = static_cast<int>(LeveDatas.size());
    if (id <= count) return LeveDatas[static_cast<std::size_t>(id - 1)].get();
    if (count == 0) {
        marrow::LogWarning(" GetLevelData ERROR id = {}", id);
        return nullptr;
    }
    // Past the list: replay a drawn authored level. A list shorter than the usual range draws
    // among the levels it has.
    const int last = std::min(kExtraLevelLast, count);
    // With 150 levels the bounds are 80 and 150, with 100 they are 80 and 100, and with 50 they
    // are 1 and 50, because 80 lies past the last level.
    const int first = kExtraLevelFirst <= last ? kExtraLevelFirst : 1;
    // Counts from 1 past the end: with 150 levels, number 153 gives k = 3 and reads entry 2 of the
    // list. If that entry is 97, LeveDatas[96] is returned. The loop below also draws for the
    // numbers skipped on the way, while authored entries are used first.
    const auto k = static_cast<std::size_t>(id - count);
    while (config.EX_LEVEL_INDEXS.size() < k)
        config.EX_LEVEL_INDEXS.push_back(RandomUtil::RandomInt(first, last));
    const int replayed = config.EX_LEVEL_INDEXS[k - 1];
    // Authored entries were checked against LEVEL_COUNT when the config was read, not against the
    // size of this table, so the number is checked again before it becomes an index.
    if (replayed < 1 || replayed > count) {
        marrow::LogWarning(" GetLevelData ERROR id = {}", id);
        return nullptr;
    }
    return LeveDatas[static_cast<std::size_t>(replayed - 1)].get();
}

// Challenges have no replay: a number past the table gives null instead of a drawn level.
LevelData* GameConfigMgr::GetLevelDataChallenge(int id) {
    if (id < 1 || id > static_cast<int>(LeveDatasChallenge.size())) {
        marrow::LogWarning(" GetLevelDataChallenge ERROR id = {}", id);
        return nullptr;
    }
    return LeveDatasChallenge[static_cast<std::size_t>(id - 1)].get();
}

std::vector<const RopeBlueprint*> GameConfigMgr::GetBlueprints(int id, int mode) {
    return mode == LevelData::kChallengeMode ? GetBlueprintsChallenge(id) : GetBlueprints(id);
}

// Goes through GetLevelData, so a number past the table gets the blueprints of the same replayed
// level that GetLevelData returns for it. A missing level gives an empty list, which looks the
// same as a level without blueprints.
std::vector<const RopeBlueprint*> GameConfigMgr::GetBlueprints(int id) {
    const LevelData* level = GetLevelData(id);
    return level != nullptr ? level->blueprints : std::vector<const RopeBlueprint*>{};
}

std::vector<const RopeBlueprint*> GameConfigMgr::GetBlueprintsChallenge(int id) {
    const LevelData* level = GetLevelDataChallenge(id);
    return level != nullptr ? level->blueprints : std::vector<const RopeBlueprint*>{};
}

// The index is the rope's, counted from 0: "level_config_7" with 3 ropes uses
// "level_config_7_blueprint0" to "level_config_7_blueprint2". Both Init loops build their names
// here, so the blueprint assets must follow this pattern.
std::string GameConfigMgr::GetBluePrintName(std::string_view levelName, int index) {
    return std::string(levelName) + "_blueprint" + std::to_string(index);
}

// Empty, but still needed as the target that Awake registers and OnDestroy removes.
void GameConfigMgr::ResetLevelStartEnds(int /*count*/) {}

// The authoring operations: the running game writes no level asset.
void GameConfigMgr::ResetLevelStartEndsByLevel(int /*count*/, int /*id*/) {}

void GameConfigMgr::ResetLevelStartEndsByLevel(const std::vector<int>& /*starts*/,
                                               const std::vector<int>& /*ends*/) {}

void GameConfigMgr::ResetLevelStartEndsByLevel(int /*id*/, const std::vector<int>& /*starts*/,
                                               const std::vector<int>& /*ends*/) {}

void GameConfigMgr::ResetLevelStartEndsByLevelChallenge(int /*count*/, int /*id*/) {}

void GameConfigMgr::ResetLevelStartEndsByLevelChallenge(int /*id*/, const std::vector<int>& /*starts*/,
                                                        const std::vector<int>& /*ends*/) {}

void GameConfigMgr::SaveBlueprints(const std::vector<marrow::Ref<marrow::RopeComponent>>& /*ropes*/,
                                   const std::vector<int>& /*readyStarts*/,
                                   const std::vector<int>& /*readyEnds*/) {}

void GameConfigMgr::SaveBlueprints(int /*id*/,
                                   const std::vector<marrow::Ref<marrow::RopeComponent>>& /*ropes*/,
                                   const std::vector<int>& /*readyStarts*/,
                                   const std::vector<int>& /*readyEnds*/) {}

void GameConfigMgr::SaveBlueprintsChallenge(int /*id*/,
                                            const std::vector<marrow::Ref<marrow::RopeComponent>>& /*ropes*/,
                                            const std::vector<int>& /*readyStarts*/,
                                            const std::vector<int>& /*readyEnds*/) {}

void GameConfigMgr::ResetBlueprints() {}

void GameConfigMgr::ResetBlueprints(int /*id*/) {}

void GameConfigMgr::ResetBlueprintsChallenge(int /*id*/) {}

int GameConfigMgr::GetABTestMode() {
    // The level pack is read from the remote config and ignored: this game ships one pack, 0,
    // whatever the text says ("A" to "D" included).
    (void)Tools::AppManager::GetString("levelpack");
    return 0;
}

}  // namespace Morvane
