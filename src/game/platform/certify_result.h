// The answer to a real-name certification request, as a platform delivers it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/json_view.h"

namespace Morvane {

// The transport result of a certification request; only Success (1) carries a usable answer.
enum class CertifyResult : int { Failure = 0, Success = 1, NetworkError = 2, Timeout = 3 };

// The result's name for the log; the number for a code this build does not know.
inline std::string CertifyResultName(CertifyResult result) {
    switch (result) {
        case CertifyResult::Failure:
            return "Failure";
        case CertifyResult::Success:
            return "Success";
        case CertifyResult::NetworkError:
            return "NetworkError";
        case CertifyResult::Timeout:
            return "Timeout";
    }
    return std::to_string(static_cast<int>(result));
}

// Called once, on the main thread, with the transport result and the answer's JSON object
// (nothing when none came). The view lives only during the call.
using CertifyCallback = std::function<void(CertifyResult result, std::optional<marrow::JsonView> answer)>;

}  // namespace Morvane
