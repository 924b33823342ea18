/*
 * Clears the platform and analytics links at every game reset, so start-up has to set them again
 * for the next game.
 */
#include "game/platform/compliance_links.h"

#include "game/core/statics.h"

namespace Morvane {
namespace {

// The lambda returns true only to give the constant a value; registering the callback is the
// point.
const bool g_registered = [] {
    GameStatics::AtReset([] { ComplianceLinks::Reset(); });
    return true;
}();

}  // namespace

std::string CertifyResultName(CertifyResult result) {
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
    // Reached only for a value outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(result));
}

void ComplianceLinks::Reset() {
    (void)g_registered;
    certifyRequest = nullptr;
    exitGame = nullptr;
    analytics = nullptr;
    analyticsLogin = nullptr;
    openURL = nullptr;
}

}  // namespace Morvane
