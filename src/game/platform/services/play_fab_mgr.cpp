/*
 * Passes requests to the service client and turns its callbacks into broadcasts, so callers get no
 * return value and listen on the event bus instead. Awake builds the client that the other methods
 * dereference, so it has to run first. A successful login goes on to ask for the server time by
 * itself. Both public forms of ExecuteCloudScript meet in Execute, which can check a result before
 * it is broadcast.
 */
#include "game/platform/services/play_fab_mgr.h"

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/platform/app_info.h"

namespace Morvane {

void PlayFabMgr::Awake() {
    marrow::Engine& engine = marrow::Engine::Current();
    engine.KeepAcrossLoads(object());
    BackendSettings settings = BackendSettings::Load();
    // Copied before the settings are moved into the client, because a moved-from string no longer
    // has a dependable value.
    const std::string builtInTitle = settings.titleId;
    client_ = std::make_unique<BackendClient>(std::move(settings), httpOptions);
    // Falls back to the id read from the settings when the client comes up without one.
    if (client_->titleId().empty()) client_->SetTitleId(builtInTitle);
    client_->http().PollEachFrame(engine);
}

void PlayFabMgr::Init(const std::string& titleId, const std::string&) {
    marrow::LogInfo(" PlayFabMgr Init : [{}]", titleId);
    // Replaces the id on the client made in Awake, so a call before that has no client to set it
    // on.
    client_->SetTitleId(titleId);
}

void PlayFabMgr::Login(const std::optional<std::vector<std::string>>& parameters) {
    LoginAs({Tools::AppInfo::platform, Tools::AppInfo::deviceid, Tools::AppInfo::deviceModel}, parameters);
}

void PlayFabMgr::LoginAs(const DeviceIdentity& who,
                         const std::optional<std::vector<std::string>>& parameters) {
    const std::vector<std::string> requested = parameters.value_or(std::vector<std::string>{});
    // The comparison is exact and case-sensitive: "android" logs in as an Android device, while
    // "Android" or an empty text becomes a custom login.
    const BackendClient::LoginKind kind = who.platform == "android" ? BackendClient::LoginKind::AndroidDevice
                                          : who.platform == "ios"   ? BackendClient::LoginKind::IosDevice
                                                                    : BackendClient::LoginKind::Custom;
    client_->Login(
        kind, who.deviceId, who.deviceModel, requested,
        [this](const LoginResult& result) {
            marrow::LogInfo(" PlayFabMgr, OnLoginSuccess ");
            // Listeners are told of the login before the time is requested, so the request for the
            // time is the last step of a login.
            Messenger::Broadcast(GameEvent::ON_PLAYFAB_LOGIN, result);
            GetServerTime();
        },
        [](const PlayFabError& error) {
            // A failed login is logged and nothing more: no event is broadcast and the server time
            // is not asked for.
            marrow::LogWarning(" PlayFabMgr, OnLoginFailure ");
            marrow::LogError(" error information : ");
            marrow::LogError("{}", error.GenerateErrorReport());
        });
}

void PlayFabMgr::GetServerTime() {
    client_->GetTime(
        [](const GetTimeResult& result) {
            marrow::LogInfo(" PlayFabMgr, OnGetTime ");
            Messenger::Broadcast(GameEvent::ON_PLAYFAB_GETTIME, result);
        },
        [this](const PlayFabError& error) { OnErrorSharedCallback(error); });
}

void PlayFabMgr::ExecuteCloudScript(const std::string& funcName, const std::string& funcParam) {
    // The null check means that the result text reaches the listeners as it came, whatever its
    // form.
    Execute(funcName, funcParam, true, nullptr);
}

void PlayFabMgr::Execute(const std::string& funcName, const std::string& funcParam,
                         bool generatePlayStreamEvent,
                         std::function<bool(const std::string&)> readsAsResult) {
    // The check is moved into the callback because the answer arrives after this method has
    // returned.
    client_->ExecuteCloudScript(
        funcName, funcParam, generatePlayStreamEvent,
        [readsAsResult = std::move(readsAsResult)](ExecuteCloudScriptResult result) {
            marrow::LogInfo(" PlayFabMgr, OnExecuteCloudScript ");
            // An empty check or an answer without a result skips this step. For a function
            // expected to return an account record, the text "[]" fails the check, so the result
            // is dropped but the answer is still broadcast under its function name.
            if (readsAsResult && result.FunctionResult && !readsAsResult(*result.FunctionResult)) {
                marrow::LogWarning(" PlayFabMgr, OnExecuteCloudScript : the result of {} is not of its type",
                                   result.FunctionName);
                result.FunctionResult.reset();
            }
            Messenger::Broadcast(GameEvent::ON_PLAYFAB_EXECUTECLOUDSCRIPT, result);
        },
        [this](const PlayFabError& error) { OnErrorSharedCallback(error); });
}

// Shared by the time and cloud function requests. Nothing is broadcast, so whoever waits for the
// event hears nothing after a failure.
void PlayFabMgr::OnErrorSharedCallback(const PlayFabError& error) {
    marrow::LogWarning(" PlayFabMgr, OnErrorSharedCallback ");
    marrow::LogError(" error information : ");
    marrow::LogError("{}", error.GenerateErrorReport());
}

}  // namespace Morvane
