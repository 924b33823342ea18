// The level flow: which level is current, loading its scene or the map, and what opens once a scene
// has loaded. Driven by bus events only; lives for the whole process.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class LevelMgr : public Singleton<LevelMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.LevelMgr";
    static constexpr std::string_view kMapScene = "Map";
    enum class LevelState { Init = 0, Running = 1, Paused = 2, Settle = 3, Stopped = 4 };

    int levelIndex = 0;     // from 1 within its list; 0 before the first load
    int levelMode = 0;      // 0 main, 1 challenge
    int challengeMode = 0;  // 1 when the level has a time limit
    std::string sceneId;
    bool openMapUI = true;
    bool openDressUI = false;

    LevelState State() const { return _state; }

    void LoadLevel(int index, int mode);
    void LoadLevelForDress(int index);
    void LoadMap(bool openMap);
    void OnSceneLoaded(const std::string& name);
    void StartLevel();
    void ReStartLevel();
    void PauseLevel(bool pause);
    void SettleLevel() { _state = LevelState::Settle; }
    void StopLevel() {}
    void ChangeGameSpeed(float ratio);
    std::string GetAnalyticLevelId() const;

protected:
    void Awake() override;
    // Unregisters its handlers and replaces the base's handling: a later access finds or makes a
    // manager again.
    void OnDestroy() override;

private:
    void Listen(bool add);
    // Asks the scene loader for the scene and remembers it until it is announced.
    void LoadScene(const std::string& name);
    LevelState _state = LevelState::Stopped;
    std::string loadingScene_;  // the scene asked for and not yet loaded; empty when none
};

}  // namespace Morvane
