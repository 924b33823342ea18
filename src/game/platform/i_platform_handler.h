// The platform handlers' interface: remote config, the channel, the host's pages, exit and
// purchases. AppManager forwards to the one installed handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Morvane::Tools {

struct AppConfigs;

class IPlatformHandler {
public:
    using RestoreSucc = std::function<void(const std::vector<int>& iapIds)>;
    using PurchaseSucc = std::function<void(int iapId)>;
    using Failure = std::function<void(const std::string& stateStr)>;

    virtual ~IPlatformHandler() = default;

    virtual void Init(const AppConfigs& appConfigs) = 0;
    virtual void ExitGame() = 0;
    virtual bool IsAgreePolicy() = 0;
    virtual bool GetSwitchState(const std::string& switchType) = 0;
    virtual void GotoMarket() = 0;
    virtual void LeisureGameSubject() = 0;
    virtual void ShowUserCenter() = 0;
    virtual std::string GetChannelName() = 0;
    virtual void ShowUserProtocolDetail() = 0;
    virtual void ShowPrivacyPolicyDetail() = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::string GetProductName() = 0;
    virtual void RestoredPurchase(RestoreSucc succ, Failure fail) = 0;
    virtual void PurchaseInApp(int iapId, PurchaseSucc succ, Failure fail) = 0;
    virtual std::string GetPriceById(int iapId) = 0;
};

}  // namespace Morvane::Tools
