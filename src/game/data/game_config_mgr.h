// The read-only authored data of play: the game config, the skins and every level.
//
// The two config assets load when the manager wakes (their paths are fields that a scene may set);
// Init() then loads every normal and challenge level with its blueprints, once, at start-up, so
// that setting up a level loads nothing. Level numbers past the authored list replay authored
// levels 80 to 150, drawn once per run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/data/dressing_config.h"
#include "game/data/game_config.h"
#include "game/data/level_data.h"

namespace marrow {
class RopeComponent;
}  // namespace marrow

namespace Morvane {

class LevelMgr;

class GameConfigMgr : public Singleton<GameConfigMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.GameConfigMgr";
    // Levels past the authored list replay one of these level numbers.
    static constexpr int kExtraLevelFirst = 80;
    static constexpr int kExtraLevelLast = 150;

    static void Describe(marrow::Describer<GameConfigMgr>& d) {
        d.Field("config", &GameConfigMgr::configAsset)
            .Field("dressingConfig2", &GameConfigMgr::dressingConfigAsset);
    }

    // Asset paths of the two configs.
    std::string configAsset = "configs/game_config.json";
    std::string dressingConfigAsset = "configs/dressing_config.json";

    GameConfig config;
    DressingConfig dressingConfig2;
    std::vector<std::unique_ptr<LevelData>> LeveDatas;           // entry n-1 is level n; nullptr when missing
    std::vector<std::unique_ptr<LevelData>> LeveDatasChallenge;  // entry n-1 is challenge n
    LevelMgr* _levelMgr = nullptr;                               // taken at wake (the first scene holds it)
    int abTestNum = 20;  // leading levels for which the level-pack mode is asked

    void Init();
    void InitLevelData();
    void InitLevelDataChallenge();
    // After Init, at start-up: throws marrow::AssetError naming the file and the key of the first
    // level that a board cannot be built from, or of a level or blueprint that is missing, so that
    // a broken install stops at once rather than when that level is played.
    void CheckLevels() const;

    // mode 1 a challenge, anything else a normal level; nullptr (and a warning) when there is none.
    LevelData* GetLevelData(int id, int mode);
    LevelData* GetLevelData(int id);
    LevelData* GetLevelDataChallenge(int id);
    // The level's blueprints in rope order, a new list each time; the blueprints are shared.
    std::vector<const RopeBlueprint*> GetBlueprints(int id, int mode);
    std::vector<const RopeBlueprint*> GetBlueprints(int id);
    std::vector<const RopeBlueprint*> GetBlueprintsChallenge(int id);
    static std::string GetBluePrintName(std::string_view levelName, int index);

    // The level pack: always 0, the only pack this game ships.
    int GetABTestMode();
    const DressingConfig& GetDressingConfig() const { return dressingConfig2; }

    // Handler of "ResetLevelStartEnds": levels are authored by the level tool, so nothing changes.
    void ResetLevelStartEnds(int count);

    // Writing edited levels back into their assets. Levels are authored by the level tool
    // (tools/levels), never by the running game, so each of these does nothing: the level data in
    // memory and the files stay as they are. The board's editor path calls the (starts, ends) form
    // when a solved layout is applied; nothing calls the others.
    void ResetLevelStartEndsByLevel(int count, int id);
    void ResetLevelStartEndsByLevel(const std::vector<int>& starts, const std::vector<int>& ends);
    void ResetLevelStartEndsByLevel(int id, const std::vector<int>& starts, const std::vector<int>& ends);
    void ResetLevelStartEndsByLevelChallenge(int count, int id);
    void ResetLevelStartEndsByLevelChallenge(int id, const std::vector<int>& starts,
                                             const std::vector<int>& ends);
    // Would store the shapes of the board's ropes as the level's blueprints for that layout.
    void SaveBlueprints(const std::vector<marrow::Ref<marrow::RopeComponent>>& ropes,
                        const std::vector<int>& readyStarts, const std::vector<int>& readyEnds);
    void SaveBlueprints(int id, const std::vector<marrow::Ref<marrow::RopeComponent>>& ropes,
                        const std::vector<int>& readyStarts, const std::vector<int>& readyEnds);
    void SaveBlueprintsChallenge(int id, const std::vector<marrow::Ref<marrow::RopeComponent>>& ropes,
                                 const std::vector<int>& readyStarts, const std::vector<int>& readyEnds);
    // Would drop the stored blueprints of every level, or of one.
    void ResetBlueprints();
    void ResetBlueprints(int id);
    void ResetBlueprintsChallenge(int id);

    // Gives data a random untied layout for count ropes (2 to 4; other counts leave it empty): the
    // ends follow the starts in order, so no two ropes cross (game_config_mgr_editor.cpp).
    static void GenStartsEnds(int count, LevelData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadConfigs();
    void CheckLevelList(const std::vector<std::unique_ptr<LevelData>>& levels,
                        const std::vector<std::string>& names, std::size_t authored, const char* listKey,
                        const char* countKey, bool challenge) const;

    // Entries of the two level lists as authored, before Init fills in the missing names.
    std::size_t authoredLevels_ = 0;
    std::size_t authoredChallenges_ = 0;
};

}  // namespace Morvane
