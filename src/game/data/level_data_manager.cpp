/*
 * Builds resource paths from a level name and pack number, then loads the level or rope blueprint
 * found there. Normal levels pass through GetModeStr for the pack letter, while challenge levels
 * have none. Both kinds end in LoadLevel or LoadBlueprint, which add the file ending and answer
 * nullptr for an absent asset. The class holds no state; everything comes from the current
 * engine's assets, so an engine must be running before a load.
 */
#include "game/data/level_data_manager.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/scene/engine.h"

namespace Morvane {
namespace {

constexpr std::string_view kAssetEnding = ".json";

std::string AssetPath(const std::string& resourcePath) {
    return resourcePath + std::string(kAssetEnding);
}

// The pattern is chosen at run time, so fmt::runtime is needed to skip the compile-time format
// check. "Levels{1}/{0}" with "level3" and "A" gives "LevelsA/level3"; a pattern without {1}
// ignores the pack.
std::string Place(std::string_view pattern, std::string_view name, std::string_view pack) {
    return fmt::format(fmt::runtime(pattern), name, pack);
}

}  // namespace

std::string LevelDataManager::GetModeStr(int ABTestMode) {
    switch (ABTestMode) {
        case 1:
            return "A";
        case 2:
            return "B";
        case 3:
            return "C";
        case 4:
            return "D";
        default:
            return "";
    }
}

std::string LevelDataManager::ResourcesPathName(std::string_view fileName, int ABTestMode) {
    return Place(settingResourcesPath, fileName, GetModeStr(ABTestMode));
}

std::string LevelDataManager::ResourcesPathNameChallenge(std::string_view fileName) {
    return Place(settingResourcesPathChallenge, fileName, "");
}

std::string LevelDataManager::PathName(std::string_view fileName, int ABTestMode) {
    // settingPath already ends in ".json", so this result must not go through AssetPath as the
    // resource paths do.
    return Place(settingPath, fileName, GetModeStr(ABTestMode));
}

std::string LevelDataManager::PathNameChallenge(std::string_view fileName) {
    return Place(settingPathChallenge, fileName, "");
}

std::unique_ptr<LevelData> LevelDataManager::GetLeveData(std::string_view fileName, int ABTestMode) {
    return LoadLevel(ResourcesPathName(fileName, ABTestMode));
}

std::unique_ptr<LevelData> LevelDataManager::GetLeveDataChallenge(std::string_view fileName) {
    return LoadLevel(ResourcesPathNameChallenge(fileName));
}

void LevelDataManager::PreloadBlueprints() {
    marrow::Assets& assets = marrow::Engine::Current().assets();
    // Both names are left empty, so only the folder without a pack letter is preloaded for normal
    // levels.
    for (std::string_view pattern : {blueprintResourcesPath, blueprintResourcesPathChallenge}) {
        // The folder of the pattern: "Levels/Blueprints/" without its last slash.
        assets.Preload(std::filesystem::path(Place(pattern, "", "")).parent_path().generic_string());
    }
}

const RopeBlueprint* LevelDataManager::GetBluePrint(std::string_view fileName, int ABTestMode) {
    // Only the pack and the file ending are added here; the caller's fileName must already carry
    // the "_blueprint<r>" part.
    return LoadBlueprint(Place(blueprintResourcesPath, fileName, GetModeStr(ABTestMode)));
}

const RopeBlueprint* LevelDataManager::GetBluePrintChallenge(std::string_view fileName) {
    return LoadBlueprint(Place(blueprintResourcesPathChallenge, fileName, ""));
}

int LevelDataManager::Creat(std::string_view /*fileName*/, int /*ABTestMode*/) {
    return 0;
}

int LevelDataManager::CreatBluePrint(std::string_view /*fileName*/, int /*ABTestMode*/) {
    return 0;
}

int LevelDataManager::SaveBluePrint(std::string_view /*fileName*/, int /*ABTestMode*/) {
    return 0;
}

int LevelDataManager::CreatChallenge(std::string_view /*fileName*/) {
    return 0;
}

int LevelDataManager::CreatBluePrintChallenge(std::string_view /*fileName*/) {
    return 0;
}

int LevelDataManager::SaveBluePrintChallenge(std::string_view /*fileName*/) {
    return 0;
}

std::unique_ptr<LevelData> LevelDataManager::LoadLevel(const std::string& resourcePath) {
    const std::string path = AssetPath(resourcePath);
    std::optional<std::string> text = marrow::Engine::Current().assets().ReadText(path);
    if (!text) return nullptr;
    // The path goes along as the source, so an error in the JSON names the asset it came from.
    return std::make_unique<LevelData>(LevelData::FromJson(*text, path));
}

const RopeBlueprint* LevelDataManager::LoadBlueprint(const std::string& resourcePath) {
    marrow::Assets& assets = marrow::Engine::Current().assets();
    const std::string path = AssetPath(resourcePath);
    // Asking first makes a missing blueprint an ordinary nullptr result. The pointer returned
    // below belongs to the asset cache and must not be deleted.
    if (!assets.Exists(path)) return nullptr;
    return &assets.GetTemplate(path);
}

}  // namespace Morvane
