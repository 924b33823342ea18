#include "game/core/scene_mgr.h"

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"

namespace Morvane {

// The engine's progress mark for "loaded, waiting for activation".
constexpr float kReadyForActivation = 0.9f;

void SceneMgr::LoadScene(const std::string& name, bool async) {
    if (async) {
        StartRoutine(LoadSceneAsync(name));
    } else {
        marrow::Engine::Current().LoadScene(name);
    }
}

marrow::Routine SceneMgr::LoadSceneAsync(std::string name) {
    asyncOperation = marrow::Engine::Current().LoadSceneAsync(name);
    // Each routine polls the load it started: a later load abandons this one, which then ends
    // without announcing anything.
    std::shared_ptr<marrow::SceneLoad> load = asyncOperation;
    load->allowSceneActivation = false;
    BlackBoard::LoadSceneProgress = 0;
    while (true) {
        if (load->isDone()) {
            BlackBoard::LoadSceneProgress = 1;
            Messenger::Broadcast(GameEvent::ON_SCENE_LOADED, name);
            co_return;
        }
        if (load->abandoned()) co_return;
        BlackBoard::LoadSceneProgress = load->progress();
        if (load->progress() >= kReadyForActivation) load->allowSceneActivation = true;
        co_await marrow::NextFrame();
    }
}

}  // namespace Morvane
