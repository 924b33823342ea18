// The platform facade: the game's door to the host. It holds one platform handler and forwards
// every request to it (remote-config values, the channel, the host's market, more-games,
// user-centre and policy pages, exit, purchases and prices).
//
// Init, once at start-up, reads the SDK settings, installs the handler of the platform choice and
// starts the ad and analytics facades with the same choice. With nothing chosen the Android
// handlers are installed. Boot sets the choice of its settings (SetPlatformChoice) before
// start-up: the desktop handlers unless the host asks for others, so that every rewarded video can
// be watched at a computer.
//
// Remote-config readers treat 0, false and "" as unset and apply their own defaults.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/platform/app_configs.h"
#include "game/platform/certify_result.h"
#include "game/platform/i_platform_handler.h"
#include "game/platform/platform_choice.h"

namespace Morvane::Tools {

class AppManager {
public:
    // Which handlers Init installs; kept until changed (also across a new game in the process).
    static void SetPlatformChoice(PlatformChoice choice);
    static PlatformChoice platformChoice();

    static void Init();

    static std::string GetChannelName();
    static void ExitGame();
    static void IsAgreePolicy();  // the handler's answer is dropped
    static bool GetSwitchState(const std::string& switchType);
    static void GotoMarket();
    static void LeisureGameSubject();
    static void ShowUserCenter();
    static void ShowUserProtocolDetail();
    static void ShowPrivacyPolicyDetail();
    static std::string GetString(const std::string& key);
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);
    static std::string GetProductName();
    static void RestoredPurchase(IPlatformHandler::RestoreSucc succ, IPlatformHandler::Failure fail);
    static void PurchaseInApp(int iapId, IPlatformHandler::PurchaseSucc succ, IPlatformHandler::Failure fail);
    static std::string GetPriceById(int iapId);
    // Not offered in this build: the callback is never called.
    static void RealNameCertifyRequest(const std::string& realName, const std::string& idNum,
                                       const CertifyCallback& callback);

    // Opens the address in the system browser (the engine's device).
    static void OpenURL(const std::string& url);

    // Installs a handler in place of the one of the platform choice (a host of its own, a test).
    // The handler is a component; the facade lets it go when its object is destroyed.
    template <class T>
    static void Install(T* handler) {
        Install(handler, static_cast<IPlatformHandler*>(handler));
    }
    static void Install(marrow::Component* owner, IPlatformHandler* handler);
    static IPlatformHandler* platformHandler();
    static const AppConfigs& appConfigs();
};

}  // namespace Morvane::Tools
