#include "game/platform/play_fab_mgr.h"

#include "engine/scene/log.h"
#include "game/core/messenger.h"
#include "game/platform/app_info.h"

namespace Morvane {

void PlayFabMgr::Awake() {
    marrow::Engine& engine = marrow::Engine::Current();
    engine.KeepAcrossLoads(object());
    BackendSettings settings = BackendSettings::Load();
    const std::string builtInTitle = settings.titleId;
    client_ = std::make_unique<BackendClient>(std::move(settings), httpOptions);
    if (client_->titleId().empty()) client_->SetTitleId(builtInTitle);
    client_->http().PollEachFrame(engine);
}

void PlayFabMgr::Init(const std::string& titleId, const std::string&) {
    marrow::LogInfo(" PlayFabMgr Init : [{}]", titleId);
    client_->SetTitleId(titleId);
}

void PlayFabMgr::Login(const std::optional<std::vector<std::string>>& parameters) {
    LoginAs({Tools::AppInfo::platform, Tools::AppInfo::deviceid, Tools::AppInfo::deviceModel}, parameters);
}

void PlayFabMgr::LoginAs(const DeviceIdentity& who,
                         const std::optional<std::vector<std::string>>& parameters) {
    const std::vector<std::string> requested = parameters.value_or(std::vector<std::string>{});
    const BackendClient::LoginKind kind = who.platform == "android" ? BackendClient::LoginKind::AndroidDevice
                                          : who.platform == "ios"   ? BackendClient::LoginKind::IosDevice
                                                                    : BackendClient::LoginKind::Custom;
    client_->Login(
        kind, who.deviceId, who.deviceModel, requested,
        [this](const LoginResult& result) {
            marrow::LogInfo(" PlayFabMgr, OnLoginSuccess ");
            Messenger::Broadcast(OnPlayFabLogin, result);
            GetServerTime();
        },
        [](const PlayFabError& error) {
            marrow::LogWarning(" PlayFabMgr, OnLoginFailure ");
            marrow::LogError(" error information : {}", error.GenerateErrorReport());
        });
}

void PlayFabMgr::GetServerTime() {
    client_->GetTime(
        [](const GetTimeResult& result) {
            marrow::LogInfo(" PlayFabMgr, OnGetTime ");
            Messenger::Broadcast(OnPlayFabGetTime, result);
        },
        [this](const PlayFabError& error) { OnErrorSharedCallback(error); });
}

void PlayFabMgr::ExecuteCloudScript(const std::string& funcName, const std::string& funcParam,
                                    bool generatePlayStreamEvent) {
    client_->ExecuteCloudScript(
        funcName, funcParam, generatePlayStreamEvent,
        [](const ExecuteCloudScriptResult& result) {
            marrow::LogInfo(" PlayFabMgr, OnExecuteCloudScript ");
            Messenger::Broadcast(OnPlayFabExecuteCloudScript, result);
        },
        [this](const PlayFabError& error) { OnErrorSharedCallback(error); });
}

void PlayFabMgr::OnErrorSharedCallback(const PlayFabError& error) {
    marrow::LogWarning(" PlayFabMgr, OnErrorSharedCallback ");
    marrow::LogError(" error information : {}", error.GenerateErrorReport());
}

}  // namespace Morvane
