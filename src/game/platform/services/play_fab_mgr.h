// The online record's link to the backend service: login by device id, server time and cloud
// functions. Each answer is broadcast on the event bus with its result (play_fab_results.h):
// GameEvent::ON_PLAYFAB_LOGIN (LoginResult), ON_PLAYFAB_GETTIME (GetTimeResult) and
// ON_PLAYFAB_EXECUTECLOUDSCRIPT (ExecuteCloudScriptResult); failures are logged. Switched off by
// GameDefine::ONLINE_MODE: nothing makes this manager then.
//
// The manager owns the service client, which is polled each frame by the engine, and survives
// scene loads. The title id comes from the backend settings unless Init set one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"
#include "game/platform/services/backend_client.h"

namespace Morvane {

// Who logs in: the host's platform text ("android", "ios", anything else), device id and model.
// AppInfo, the platform facade's device information, fills it for the device the game runs on.
struct DeviceIdentity {
    std::string platform;
    std::string deviceId;
    std::string deviceModel;
};

class PlayFabMgr : public Singleton<PlayFabMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.PlayFabMgr";

    // Certificate authorities for the service's client in place of the system's (tests); set
    // before the manager wakes.
    static inline marrow::HttpOptions httpOptions;

    // Sets the client's title id; the developer key is not used on a player's device.
    void Init(const std::string& titleId, const std::string& developerSecretKey);
    // Logs in as this device (AppInfo's platform, device id and model, which AppMgr fills at
    // start-up), asking for the account information named in parameters (none: an empty set), then
    // asks for the server time.
    void Login(const std::optional<std::vector<std::string>>& parameters = std::nullopt);
    // The same for a device identity given by the caller.
    void LoginAs(const DeviceIdentity& who,
                 const std::optional<std::vector<std::string>>& parameters = std::nullopt);
    void GetServerTime();
    // Runs a cloud function with a text parameter, with the play-stream event flag set.
    void ExecuteCloudScript(const std::string& funcName, const std::string& funcParam);
    // The same without the play-stream flag, for a function whose result is a TOut: a result that
    // does not read as one (TOut::FromJson) is logged and broadcast as no result.
    template <class TOut>
    void ExecuteCloudScript(const std::string& funcName, const std::string& funcParam) {
        Execute(funcName, funcParam, false,
                [](const std::string& text) { return TOut::FromJson(text).has_value(); });
    }

    BackendClient& client() { return *client_; }

protected:
    void Awake() override;

private:
    void Execute(const std::string& funcName, const std::string& funcParam, bool generatePlayStreamEvent,
                 std::function<bool(const std::string&)> readsAsResult);
    void OnErrorSharedCallback(const PlayFabError& error);

    std::unique_ptr<BackendClient> client_;
};

}  // namespace Morvane
