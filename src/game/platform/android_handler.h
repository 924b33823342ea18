// The platform handler of the Android build: each request is a synchronous static call of the
// same name on the host activity com.morvane.ads_api.MainActivity. Purchases are not offered: the
// purchase and restore calls do nothing and never answer, and every price reads "$2.99".
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/platform/handler.h"
#include "game/platform/i_platform_handler.h"

namespace Morvane::Tools {

class AndroidHandler : public Handler<AndroidHandler, IPlatformHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AndroidHandler";
    static constexpr std::string_view kActivity = "com.morvane.ads_api.MainActivity";
    static constexpr std::string_view kFixedPrice = "$2.99";

    void Init(const AppConfigs& appConfigs) override;
    void ExitGame() override;
    bool IsAgreePolicy() override;
    bool GetSwitchState(const std::string& switchType) override;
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
    void RestoredPurchase(RestoreSucc, Failure) override {}
    void PurchaseInApp(int, PurchaseSucc, Failure) override {}
    std::string GetPriceById(int) override { return std::string(kFixedPrice); }
};

// "True" or "False", as the handlers' log lines spell a flag.
inline const char* FlagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Morvane::Tools
