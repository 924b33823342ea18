/*
 * Keeps the current level and its state, and moves between level scenes and the map. LoadLevel and
 * LoadMap record what is wanted and ask for a scene; when ON_SCENE_LOADED comes back,
 * OnSceneLoaded resets the battle and opens the fitting window. The flags openMapUI and
 * openDressUI carry the caller's wish across that wait. The remaining handlers mostly set _state
 * and the time scale.
 */
#include "game/puzzle/level_mgr.h"

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/scene_mgr.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// Challenge levels report to analytics past the main levels' ids.
constexpr int kChallengeAnalyticOffset = 3000;

void OpenWindow(UIPageId page) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenWindow(page);
}

}  // namespace

void LevelMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    _state = LevelState::Stopped;
    Listen(true);
}

void LevelMgr::OnDestroy() {
    Listen(false);
}

// Adding and removing share one list of events, so the two cannot drift apart; a new handler
// belongs here.
void LevelMgr::Listen(bool add) {
    auto on = [add](std::string_view name, auto handler) {
        if (add) {
            Messenger::AddListener(name, handler);
        } else {
            Messenger::RemoveListener(name, handler);
        }
    };
    on(GameEvent::RESTART_LEVEL, Bind(this, &LevelMgr::ReStartLevel));
    on(GameEvent::ON_SCENE_LOADED, Bind(this, &LevelMgr::OnSceneLoaded));
    on(GameEvent::LOAD_LEVEL, Bind(this, &LevelMgr::LoadLevel));
    on(GameEvent::START_LEVEL, Bind(this, &LevelMgr::StartLevel));
    on(GameEvent::PAUSE_LEVEL, Bind(this, &LevelMgr::PauseLevel));
    on(GameEvent::SETTLE_LEVEL, Bind(this, &LevelMgr::SettleLevel));
    on(GameEvent::STOP_LEVEL, Bind(this, &LevelMgr::StopLevel));
    on(GameEvent::LOAD_MAP, Bind(this, &LevelMgr::LoadMap));
}

void LevelMgr::LoadLevel(int index, int mode) {
    marrow::LogInfo("LoadLevel {}", index);
    GameConfigMgr* config = GameConfigMgr::Instance();
    // Looked up before any member changes, so a failed lookup leaves the current level intact.
    LevelData* data = config != nullptr ? config->GetLevelData(index, mode) : nullptr;
    if (data == nullptr) {
        // No such level: the game stays as it was.
        marrow::LogWarning("LoadLevel: no level {} in mode {}", index, mode);
        return;
    }
    _state = LevelState::Init;
    levelIndex = index;
    levelMode = mode;
    challengeMode = data->maxTime > 0 ? 1 : 0;
    // The scene shown is reused only when no load is on its way to replace it: a level asked for
    // while the map loads would otherwise be built in a scene that the map then removes.
    if (data->sceneId == sceneId && loadingScene_.empty()) {
        // This manager listens to the event itself, so a reused scene goes through OnSceneLoaded
        // and gets the same reset and window as a newly loaded one.
        Messenger::Broadcast(GameEvent::ON_SCENE_LOADED, sceneId);
        return;
    }
    sceneId = data->sceneId;
    LoadScene(sceneId);
}

void LevelMgr::LoadScene(const std::string& name) {
    // Noted before the request, so an announcement made during the call would already find it.
    loadingScene_ = name;
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(name, true);
}

void LevelMgr::LoadLevelForDress(int index) {
    // Must be set before loading, since a reused scene can be announced inside LoadLevel.
    openDressUI = true;
    LoadLevel(index, 0);
}

void LevelMgr::LoadMap(bool openMap) {
    _state = LevelState::Stopped;
    openMapUI = openMap;
    // sceneId turns to "Map" when the scene has loaded (OnSceneLoaded).
    LoadScene(std::string(kMapScene));
}

void LevelMgr::OnSceneLoaded(const std::string& name) {
    sceneId = name;
    // Another scene's arrival does not end the wait: if the map was asked for and then "level1",
    // the arrival of "Map" leaves "level1" pending.
    if (name == loadingScene_) loadingScene_.clear();
    if (name.starts_with("level")) {
        // The battle is reset before a window opens, so pages start from the reset board.
        Messenger::Broadcast(GameEvent::RESET_LEVEL_BATTLE);
        GameConfigMgr* config = GameConfigMgr::Instance();
        // The first match wins: the editor comes before the store, and the store before the normal
        // battle page.
        if (config != nullptr && config->config.GAME_EDITOR_MODE) {
            OpenWindow(UIPageId::GenLevel);
        } else if (openDressUI) {
            OpenWindow(UIPageId::Store);
            // Used up here, so the next level opens its usual page.
            openDressUI = false;
        } else if (BlackBoard::LogoOver) {
            // Until the logo is over, no battle page is opened from here.
            OpenWindow(UIPageId::Battle);
        }
    } else if (name == kMapScene && openMapUI) {
        OpenWindow(UIPageId::Map);
    }
}

void LevelMgr::StartLevel() {
    _state = LevelState::Running;
    BlackBoard::BattleStateNow = BattleState::Playing;
    if (UIMgr* ui = UIMgr::Instance()) ui->SendMsg("StartPlaying");
}

void LevelMgr::ReStartLevel() {
    _state = LevelState::Init;
    // The reset comes while the state is Init; StartLevel then sets Running and tells the UI.
    Messenger::Broadcast(GameEvent::RESET_LEVEL_BATTLE);
    StartLevel();
}

void LevelMgr::PauseLevel(bool pause) {
    // A time scale of 0 halts whatever runs on scaled game time; resuming sets 1, whatever speed
    // ChangeGameSpeed had set.
    marrow::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    _state = pause ? LevelState::Paused : LevelState::Running;
}

void LevelMgr::ChangeGameSpeed(float ratio) {
    marrow::Time::SetTimeScale(ratio);
}

std::string LevelMgr::GetAnalyticLevelId() const {
    // Level 12 reports as "12" in the main list and as "3012" in a challenge.
    return std::to_string(levelMode == 0 ? levelIndex : levelIndex + kChallengeAnalyticOffset);
}

}  // namespace Morvane
