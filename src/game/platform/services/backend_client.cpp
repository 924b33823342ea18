#include "game/platform/services/backend_client.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"

namespace Morvane {
namespace {

using Json = nlohmann::ordered_json;

const char* KindName(BackendClient::LoginKind kind) {
    switch (kind) {
        case BackendClient::LoginKind::AndroidDevice:
            return "android";
        case BackendClient::LoginKind::IosDevice:
            return "ios";
        case BackendClient::LoginKind::Custom:
            return "custom";
    }
    return "custom";
}

std::string Text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

PlayFabError Failure(int status, std::string error, std::string message) {
    return PlayFabError{status, std::move(error), std::move(message)};
}

}  // namespace

std::string PlayFabError::GenerateErrorReport() const {
    return fmt::format("HTTP {} {}: {}", HttpCode, Error, ErrorMessage);
}

BackendClient::BackendClient(BackendSettings settings, marrow::HttpOptions http)
    : settings_(std::move(settings)), http_(std::move(http)) {}

std::string BackendClient::Redact(std::string text) const {
    if (ticket_.empty()) return text;
    for (std::size_t at = text.find(ticket_); at != std::string::npos; at = text.find(ticket_, at))
        text.replace(at, ticket_.size(), "[ticket]");
    return text;
}

void BackendClient::Post(const std::string& call, std::string body, bool needsTicket,
                         std::function<void(marrow::JsonView)> onAnswer, OnError onError) {
    // Failures found before anything is sent are answered at the next poll too, like every other
    // answer, so a caller never sees its callback run inside its own request.
    auto failLater = [this, onError](const PlayFabError& error) {
        http_.Send({.url = ""}, [onError, error](const marrow::HttpResponse&) { onError(error); });
    };
    if (!BackendSettings::AddressAllowed(settings_.baseAddress)) {
        failLater(Failure(0, "InvalidSettings", "the base address must use https"));
        return;
    }
    if (titleId_.empty()) {
        failLater(Failure(0, "InvalidSettings", "no title id"));
        return;
    }
    if (needsTicket && ticket_.empty()) {
        failLater(Failure(0, "NotLoggedIn", "log in first"));
        return;
    }

    marrow::HttpRequest request{.method = "POST",
                                .url = settings_.baseAddress + "/client/" + call,
                                .headers = {{"Content-Type", "application/json"}, {"X-Title-Id", titleId_}},
                                .body = std::move(body),
                                .timeoutSeconds = settings_.timeoutSeconds};
    if (needsTicket) request.headers.emplace_back("X-Session-Ticket", ticket_);

    http_.Send(std::move(request), [this, onAnswer = std::move(onAnswer),
                                    onError = std::move(onError)](const marrow::HttpResponse& response) {
        if (response.failure != marrow::HttpFailure::None) {
            onError(Failure(0, marrow::HttpFailureName(response.failure), Redact(response.errorText)));
            return;
        }
        const Json answer = Json::parse(response.body, nullptr, false);
        if (!response.ok()) {
            const bool said = answer.is_object();
            onError(Failure(static_cast<int>(response.status), said ? Text(answer, "error") : "Refused",
                            Redact(said ? Text(answer, "errorMessage") : std::string())));
            return;
        }
        if (!answer.is_object()) {
            onError(Failure(static_cast<int>(response.status), "InvalidAnswer",
                            "the answer is not a JSON object"));
            return;
        }
        onAnswer(marrow::JsonView(&answer));
    });
}

void BackendClient::Login(LoginKind kind, const std::string& id, const std::string& deviceModel,
                          const std::vector<std::string>& infoRequested,
                          std::function<void(const LoginResult&)> onSuccess, const OnError& onError) {
    Json body = {{"kind", KindName(kind)}, {"id", id}};
    if (kind != LoginKind::Custom) body["deviceModel"] = deviceModel;
    body["createAccount"] = true;
    body["infoRequested"] = infoRequested;
    Post(
        "login", body.dump(), false,
        [this, onSuccess = std::move(onSuccess), onError](marrow::JsonView view) {
            const Json& answer = *static_cast<const Json*>(view.raw());
            std::string ticket = Text(answer, "sessionTicket");
            if (ticket.empty()) {
                onError(Failure(200, "InvalidAnswer", "the login answer has no session ticket"));
                return;
            }
            ticket_ = std::move(ticket);
            LoginResult result;
            result.PlayFabId = Text(answer, "playerId");
            const auto created = answer.find("newlyCreated");
            result.NewlyCreated = created != answer.end() && created->is_boolean() && created->get<bool>();
            onSuccess(result);
        },
        onError);
}

void BackendClient::GetTime(std::function<void(const GetTimeResult&)> onSuccess, const OnError& onError) {
    Post(
        "time", "{}", true,
        [onSuccess = std::move(onSuccess), onError](marrow::JsonView view) {
            const Json& answer = *static_cast<const Json*>(view.raw());
            GetTimeResult result{Text(answer, "time")};
            if (result.Time.empty()) {
                onError(Failure(200, "InvalidAnswer", "the time answer has no time"));
                return;
            }
            onSuccess(result);
        },
        onError);
}

void BackendClient::ExecuteCloudScript(const std::string& functionName, const std::string& functionParameter,
                                       bool generatePlayStreamEvent,
                                       std::function<void(const ExecuteCloudScriptResult&)> onSuccess,
                                       OnError onError) {
    const Json body = {{"functionName", functionName},
                       {"functionParameter", functionParameter},
                       {"generatePlayStreamEvent", generatePlayStreamEvent}};
    Post(
        "cloud-function", body.dump(), true,
        [functionName, onSuccess = std::move(onSuccess)](marrow::JsonView view) {
            const Json& answer = *static_cast<const Json*>(view.raw());
            ExecuteCloudScriptResult result;
            result.FunctionName =
                answer.contains("functionName") ? Text(answer, "functionName") : functionName;
            const auto revision = answer.find("revision");
            if (revision != answer.end() && revision->is_number_integer())
                result.Revision = revision->get<int>();
            const auto value = answer.find("functionResult");
            if (value != answer.end() && !value->is_null())
                result.FunctionResult = value->is_string() ? value->get<std::string>() : value->dump();
            const auto error = answer.find("error");
            if (error != answer.end() && error->is_object())
                result.Error = ScriptExecutionError{Text(*error, "error"), Text(*error, "message"),
                                                    Text(*error, "stackTrace")};
            onSuccess(result);
        },
        std::move(onError));
}

}  // namespace Morvane
