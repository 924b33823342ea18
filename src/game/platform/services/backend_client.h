// The client of the online record's backend service: login by device id, server time and cloud
// functions, as JSON over HTTPS on the engine's HTTP client.
//
// Every request is a POST of a JSON object to <base address>/client/<call>, with the title id in
// the header "X-Title-Id" and, once logged in, the session ticket in "X-Session-Ticket":
//
//   login            {"kind": "android"|"ios"|"custom", "id", "deviceModel", "createAccount": true,
//                     "infoRequested": [...]}  ->  {"playerId", "sessionTicket", "newlyCreated"}
//   time             {}  ->  {"time"}
//   cloud-function   {"functionName", "functionParameter", "generatePlayStreamEvent"}
//                    ->  {"functionName", "revision", "functionResult", "error": {"error",
//                         "message", "stackTrace"}}
//
// A refusal is any status other than 2xx, with {"error", "errorMessage"} when the service says
// why. Answers arrive through callbacks on the main thread when the HTTP client is polled (each
// frame). Exactly one of the two callbacks of a request runs, unless the client goes first.
//
// The session ticket is a credential: it is never logged, never put in a result, and removed from
// any error text the client passes on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/scene/json_view.h"
#include "game/platform/services/backend_settings.h"
#include "game/platform/services/play_fab_results.h"

namespace Morvane {

class BackendClient {
public:
    enum class LoginKind { AndroidDevice, IosDevice, Custom };
    using OnError = std::function<void(const PlayFabError&)>;

    BackendClient(BackendSettings settings, marrow::HttpOptions http = {});

    const std::string& titleId() const { return titleId_; }
    void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }
    bool loggedIn() const { return !ticket_.empty(); }
    marrow::HttpClient& http() { return http_; }

    // Logs in (creating the account when there is none) and keeps the session ticket.
    void Login(LoginKind kind, const std::string& id, const std::string& deviceModel,
               const std::vector<std::string>& infoRequested,
               std::function<void(const LoginResult&)> onSuccess, const OnError& onError);
    void GetTime(std::function<void(const GetTimeResult&)> onSuccess, const OnError& onError);
    // functionParameter is a text, sent as a JSON string.
    void ExecuteCloudScript(const std::string& functionName, const std::string& functionParameter,
                            bool generatePlayStreamEvent,
                            std::function<void(const ExecuteCloudScriptResult&)> onSuccess, OnError onError);

private:
    // Sends body (JSON text) to <base>/client/<call>; onAnswer gets the answer, a JSON object,
    // or onError the failure.
    void Post(const std::string& call, std::string body, bool needsTicket,
              std::function<void(marrow::JsonView)> onAnswer, OnError onError);
    std::string Redact(std::string text) const;

    BackendSettings settings_;
    std::string titleId_;
    std::string ticket_;
    marrow::HttpClient http_;  // owns the requests in flight: none outlives the client
};

}  // namespace Morvane
