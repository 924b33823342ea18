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
    // The same places as files of the source tree, where the level tool writes them; from the
    // project's root, with the asset file ending. The game itself reads only the resource paths.
    static constexpr std::string_view settingPath = "assets/Levels{1}/{0}.json";
    static constexpr std::string_view blueprintPath = "assets/Levels{1}/Blueprints/{0}.json";
    static constexpr std::string_view settingPathChallenge = "assets/LevelsChallenge/{0}.json";
    static constexpr std::string_view blueprintPathChallenge = "assets/LevelsChallenge/Blueprints/{0}.json";

    // 1 "A", 2 "B", 3 "C", 4 "D", anything else "".
    static std::string GetModeStr(int ABTestMode);
    static std::string ResourcesPathName(std::string_view fileName, int ABTestMode);
    static std::string ResourcesPathNameChallenge(std::string_view fileName);
    // The level's file in the source tree (settingPath, settingPathChallenge).
    static std::string PathName(std::string_view fileName, int ABTestMode);
    static std::string PathNameChallenge(std::string_view fileName);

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

    // Writing level and blueprint files. Levels are made by the level tool, not by the running
    // game: each of these writes nothing and returns 0, the number of files written.
    static int Creat(std::string_view fileName, int ABTestMode);
    static int CreatBluePrint(std::string_view fileName, int ABTestMode);
    static int SaveBluePrint(std::string_view fileName, int ABTestMode);
    static int CreatChallenge(std::string_view fileName);
    static int CreatBluePrintChallenge(std::string_view fileName);
    static int SaveBluePrintChallenge(std::string_view fileName);

private:
    static std::unique_ptr<LevelData> LoadLevel(const std::string& resourcePath);
    static const RopeBlueprint* LoadBlueprint(const std::string& resourcePath);
};

}  // namespace Morvane
