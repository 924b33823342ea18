// The platform handler of a Google Play build: remote values, prices and purchases go to the host
// activity com.morvane.MainActivity; the host answers a purchase with the message
// "OnPurchaseCompleted"(item id as decimal text) or "OnPurchaseFailed"(state) to the object
// "GooglePlayHandler". A completion whose text is no decimal integer counts as a failed purchase.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/platform/handler.h"
#include "game/platform/i_platform_handler.h"

namespace Morvane::Tools {

// The whole text as a decimal integer (an optional minus and digits, in int range), else nothing.
std::optional<int> ParseDecimalInt(std::string_view text);

class GooglePlayHandler : public Handler<GooglePlayHandler, IPlatformHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.GooglePlayHandler";
    static constexpr std::string_view kActivity = "com.morvane.MainActivity";
    static constexpr std::string_view kChannel = "GooglePlay";
    static constexpr std::string_view kMarketSwitch = "showMarket";
    static void Describe(marrow::Describer<GooglePlayHandler>& d);

    void Init(const AppConfigs& appConfigs) override;
    void ExitGame() override;
    bool IsAgreePolicy() override { return false; }
    bool GetSwitchState(const std::string& switchType) override { return switchType == kMarketSwitch; }
    void GotoMarket() override;
    void LeisureGameSubject() override {}
    void ShowUserCenter() override {}
    std::string GetChannelName() override { return std::string(kChannel); }
    void ShowUserProtocolDetail() override;
    void ShowPrivacyPolicyDetail() override;
    std::string GetString(const std::string& key) override;
    int GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    std::string GetProductName() override { return {}; }
    void RestoredPurchase(RestoreSucc, Failure) override {}
    void PurchaseInApp(int iapId, PurchaseSucc succ, Failure fail) override;
    std::string GetPriceById(int iapId) override;

    // Host messages.
    void OnPurchaseCompleted(const std::string& iapIdStr);
    void OnPurchaseFailed(const std::string& stateStr);

private:
    PurchaseSucc succCallback;
    Failure failCallback;
    std::string termsUrl_, privacyUrl_;
};

}  // namespace Morvane::Tools
