// The platform handler of the desktop: fixed answers and log lines, no host. Remote values read
// as 0 (the game's defaults apply), every switch is on, the channel is "oppo" and a purchase
// succeeds at once.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/platform/handler.h"
#include "game/platform/i_platform_handler.h"

namespace Morvane::Tools {

class PCHandler : public Handler<PCHandler, IPlatformHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.PCHandler";
    static constexpr std::string_view kChannel = "oppo";
    static constexpr std::string_view kProductName = "Dunmarrow";
    // The one remote flag that reads true on the desktop.
    static constexpr std::string_view kTrueFlag = "real_name_certification_switch";

    void Init(const AppConfigs&) override {}
    void ExitGame() override;
    bool IsAgreePolicy() override { return true; }
    bool GetSwitchState(const std::string&) override { return true; }
    void GotoMarket() override;
    void LeisureGameSubject() override;
    void ShowUserCenter() override;
    std::string GetChannelName() override;
    void ShowUserProtocolDetail() override;
    void ShowPrivacyPolicyDetail() override;
    std::string GetString(const std::string& key) override;
    int GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    std::string GetProductName() override;
    void RestoredPurchase(RestoreSucc succ, Failure fail) override;
    void PurchaseInApp(int iapId, PurchaseSucc succ, Failure fail) override;
    std::string GetPriceById(int) override { return "$2.99"; }
};

}  // namespace Morvane::Tools
