// What the backend answers, as the online record's events carry it. The session ticket is not
// among them: it stays inside the client.
#pragma once

#include <optional>
#include <string>

namespace Morvane {

// A failed request: the HTTP status (0 when no answer came), the service's error code and message.
struct PlayFabError {
    int HttpCode = 0;
    std::string Error;         // such as "Timeout", "Refused", "InvalidAnswer", "NotLoggedIn"
    std::string ErrorMessage;  // never holds the session ticket

    // One line for the log.
    std::string GenerateErrorReport() const;
};

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
};

struct GetTimeResult {
    std::string Time;  // the server's time as it sent it ("2021-10-01T12:30:00Z")
};

struct ScriptExecutionError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};

struct ExecuteCloudScriptResult {
    std::string FunctionName;
    int Revision = 0;
    // The function's result as JSON text (a result that is itself a text is given as that text).
    std::optional<std::string> FunctionResult;
    std::optional<ScriptExecutionError> Error;
};

}  // namespace Morvane
