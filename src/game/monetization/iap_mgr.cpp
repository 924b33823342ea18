/*
 * Carries a purchase from the request to the platform, through the reported result, to the record,
 * the ad policy and the pages. Restored items take the same path as bought ones, so the effects of
 * an item are defined only in OnPurchaseSucc.
 */
#include "game/monetization/iap_mgr.h"

#include <fmt/format.h>

#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/platform/app_manager.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

using Tools::AppManager;

void IAPMgr::Awake() {
    // Only a root object is registered here to survive scene loads.
    if (object().parent() == nullptr) marrow::Engine::Current().KeepAcrossLoads(object());
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    Checklanguage();
}

float IAPMgr::GetPrice(IapId id) const {
    const auto index = static_cast<std::size_t>(id);
    // An id beyond the price list gives 0 instead of reading past its end.
    return index < showPrice.size() ? showPrice[index] : 0.0f;
}

std::string IAPMgr::GetPriceStr(IapId id) const {
    std::string price = AppManager::GetPriceById(static_cast<int>(id));
    if (!price.empty()) return price;
    // Used when the platform has no price text; NoAds then shows as "$1.99".
    return fmt::format("${}", GetPrice(id));
}

void IAPMgr::Purchase(IapId id) {
    // Stored before the request, because a report may carry kPendingId instead of the item.
    iapId = static_cast<int>(id);
    AppManager::PurchaseInApp(
        iapId,
        [self = marrow::Ref<IAPMgr>(this)](int bought) {
            // The reference is tested first, so a report arriving after the manager is gone is
            // dropped.
            if (self) self->OnPurchaseSucc(bought);
        },
        [self = marrow::Ref<IAPMgr>(this)](const std::string& state) {
            if (self) self->OnPurchaseFailed(state);
        });
}

void IAPMgr::OnPurchaseSucc(int bought) {
    marrow::LogInfo(" IAPMgr OnPurchaseSucc : {0} ", bought);
    // Without a record nothing is applied and no message goes out.
    if (!_recordMgr) return;
    Record::Account& account = _recordMgr->Record().Account();
    account.AddPayTimes();
    // After Purchase(NoAds2) a report of -1 resolves to the stored 1.
    const int id = bought == kPendingId ? iapId : bought;
    AdMgr* ads = AdMgr::Instance();
    switch (static_cast<IapId>(static_cast<std::uint8_t>(id))) {
        case IapId::NoAds:
            account.isRemoveAds = true;
            _recordMgr->Save();
            if (ads != nullptr) ads->isRemoveAds = true;
            Messenger::Broadcast(GameEvent::HIDE_BANNER);
            break;
        case IapId::NoAds2:
            account.isRemoveAds = true;
            // This item sets both flags, since it includes what NoAds gives.
            account.isRemoveAllAds = true;
            _recordMgr->Save();
            if (ads != nullptr) {
                ads->isRemoveAds = true;
                ads->isRemoveAllAds = true;
            }
            Messenger::Broadcast(GameEvent::HIDE_BANNER);
            break;
        default:
            break;  // the raised pay counter goes with the next save
    }
    // Sends the resolved id, never kPendingId in place of a stored item.
    if (_uimgr) _uimgr->SendMsg(UIEvent::ON_PURCHASE_SUCC, id);
}

void IAPMgr::OnPurchaseFailed(const std::string&) {
    if (_uimgr) _uimgr->SendMsg(UIEvent::ON_PURCHASE_FAILED);
}

void IAPMgr::RestoredPurchase() {
    AppManager::RestoredPurchase(
        [self = marrow::Ref<IAPMgr>(this)](const std::vector<int>& ids) {
            if (self) self->OnPurchaseRestoreSucc(ids);
        },
        [self = marrow::Ref<IAPMgr>(this)](const std::string& state) {
            if (self) self->OnPurchaseRestoreFailed(state);
        });
}

void IAPMgr::OnPurchaseRestoreSucc(const std::vector<int>& iapIds) {
    // An empty list sends no message at all.
    for (int id : iapIds) OnPurchaseSucc(id);
}

void IAPMgr::OnPurchaseRestoreFailed(const std::string&) {
    if (_uimgr) _uimgr->SendMsg(UIEvent::ON_PURCHASE_FAILED);
}

}  // namespace Morvane
