// What the compliance screens (the real-name rules and panes, the consent page and the age notice)
// need from the platform and analytics facades, which start-up wires in: the certification
// request, exit, the browser and analytics (sounds and pages they reach directly through AudioMgr
// and UIMgr). Each link is a plain function; an unset link does nothing, which for the
// certification request is this configuration's behaviour (the request is never answered).
//
// Start-up sets them once per game; tests set fakes. GameStatics::ResetAll clears them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/json_view.h"

namespace Morvane {

// The transport result of a certification request; only Success (1) carries a usable answer.
enum class CertifyResult : int { Failure = 0, Success = 1, NetworkError = 2, Timeout = 3 };
// The result's name for the log; the number for a code this build does not know.
std::string CertifyResultName(CertifyResult result);

// The answer to a certification request: the transport result and the answer's JSON object
// (nothing when none came). The view lives only during the call.
using CertifyCallback = std::function<void(CertifyResult result, std::optional<marrow::JsonView> answer)>;

struct ComplianceLinks {
    // AppManager::RealNameCertifyRequest(realName, idNum, callback): the callback runs once, on the
    // main thread, when an answer arrives.
    static inline std::function<void(const std::string& realName, const std::string& idNum, CertifyCallback)>
        certifyRequest;
    // AppManager::ExitGame.
    static inline std::function<void()> exitGame;
    // AnalyticsUtil::RealNameAnalytics(scene, result, adult label).
    static inline std::function<void(const std::string& scene, const std::string& result,
                                     const std::string& adult)>
        analytics;
    // AnalyticsManager::Login(user id).
    static inline std::function<void(const std::string& userId)> analyticsLogin;
    // Opens an address in the system browser.
    static inline std::function<void(const std::string& url)> openURL;

    static void Reset();
};

}  // namespace Morvane
