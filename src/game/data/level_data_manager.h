// Finds level assets and rope blueprints by resource path in the engine's assets.
//
// A level named N is "Levels{1}/N.json" (normal) or "LevelsChallenge/N.json"; rope r of it is
// "Levels{1}/Blueprints/N_blueprint<r>.json" or "LevelsChallenge/Blueprints/N_blueprint<r>.json".
// {1} is the level pack letter, empty in this game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/level_data.h"

namespace Morvane {

class LevelDataManager {
public:
    static constexpr std::string_view settingResourcesPath = "Levels{1}/{0}";
    static constexpr std::string_view blueprintResourcesPath = "Levels{1}/Blueprints/{0}";
    static constexpr std::string_view settingResourcesPathChallenge = "LevelsChallenge/{0}";
    static constexpr std::string_view blueprintResourcesPathChallenge = "LevelsChallenge/Blueprints/{0}";

    // 1 "A", 2 "B", 3 "C", 4 "D", anything else "".
    static std::string GetModeStr(int ABTestMode);
    static std::string ResourcesPathName(std::string_view fileName, int ABTestMode);
    static std::string ResourcesPathNameChallenge(std::string_view fileName);

    // The level at its resource path; nullptr when there is none. An asset that is there but
    // broken throws marrow::AssetError.
    static std::unique_ptr<LevelData> GetLeveData(std::string_view fileName, int ABTestMode);
    static std::unique_ptr<LevelData> GetLeveDataChallenge(std::string_view fileName);
    // The blueprint at its resource path; nullptr when there is none.
    // Starts parsing the rope files of the main and challenge levels on worker threads, so that
    // loading the levels finds them ready.
    static void PreloadBlueprints();
    static const RopeBlueprint* GetBluePrint(std::string_view fileName, int ABTestMode);
    static const RopeBlueprint* GetBluePrintChallenge(std::string_view fileName);

private:
    static std::unique_ptr<LevelData> LoadLevel(const std::string& resourcePath);
    static const RopeBlueprint* LoadBlueprint(const std::string& resourcePath);
};

}  // namespace Morvane
