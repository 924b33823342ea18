// Loads scenes, publishing the progress on the blackboard and announcing "OnSceneLoaded".
#pragma once

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "game/core/singleton.h"

namespace Morvane {

class SceneMgr : public Singleton<SceneMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.SceneMgr";

    // Asynchronously (as the game always asks) or at once, replacing every loaded scene.
    void LoadScene(const std::string& name, bool async);

    // The engine's handle of the load in progress; none before the first load.
    std::shared_ptr<marrow::SceneLoad> asyncOperation;

private:
    marrow::Routine LoadSceneAsync(std::string name);
};

}  // namespace Morvane
