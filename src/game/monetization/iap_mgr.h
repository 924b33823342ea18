// The remove-ads purchases: sells the two items through the platform facade, applies a bought
// item to the record and to the ad policy, supplies the price text and restores earlier purchases.
// Payment and receipts belong to the host behind the platform handler; the game applies whatever
// item id the handler reports as bought. The pages learn the outcome from the UI messages
// "OnPurchaseSucc"(int id) and "OnPurchaseFailed".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/monetization/iap_id.h"

namespace Morvane {

class RecordMgr;
class UIMgr;

class IAPMgr : public Singleton<IAPMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.IAPMgr";
    // A success report of this id means the item of the last Purchase.
    static constexpr int kPendingId = -1;

    float GetPrice(IapId id) const;
    std::string GetPriceStr(IapId id) const;
    void Purchase(IapId id);
    void OnPurchaseSucc(int iapId);
    void OnPurchaseFailed(const std::string& stateStr);
    void RestoredPurchase();
    void OnPurchaseRestoreSucc(const std::vector<int>& iapIds);
    void OnPurchaseRestoreFailed(const std::string& stateStr);
    void Checklanguage() { showPrice = showprice_USA_GP; }

    std::vector<float> showPrice = {1.99f, 4.99f};
    std::vector<float> showprice_USA_GP = {1.99f, 4.99f};
    std::vector<float> showprice_CN_GP = {12, 30};
    int iapId = kPendingId;

protected:
    void Awake() override;
    // Replaces the base's handling: a later access finds or makes a manager again.
    void OnDestroy() override {}

private:
    marrow::Ref<UIMgr> _uimgr;
    marrow::Ref<RecordMgr> _recordMgr;
};

}  // namespace Morvane
