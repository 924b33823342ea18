/*
 * Wires the page's three buttons and keeps its two offers in step with the store's prices and the
 * account's flags. A click on an offer goes to IAPMgr, and the page changes nothing itself at that
 * point. The result comes back as the message OnPurchaseSucc or OnPurchaseFailed, and both lead to
 * UpdateState, which reads everything afresh. OnOpen and OnClose send Focus_On_Main as a pair,
 * false and then true.
 */
#include "game/meta/no_ad.h"

#include "game/monetization/iap_mgr.h"
#include "game/platform/app_manager.h"
#include "game/platform/pc_handler.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void NoAd::Describe(marrow::Describer<NoAd>& d) {
    d.Field("btnClose", &NoAd::btnClose)
        .Field("btnNoAd1", &NoAd::btnNoAd1)
        .Field("btnNoAd2", &NoAd::btnNoAd2)
        .Field("textNoAd1", &NoAd::textNoAd1)
        .Field("textNoAd2", &NoAd::textNoAd2)
        .Message("OnPurchaseSucc", &NoAd::OnPurchaseSucc)
        .Message("OnPurchaseFailed", &NoAd::OnPurchaseFailed);
}

void NoAd::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), btnClose, "bg/btnClose");
    if (btnClose) btnClose->onClick.AddListener([this] { OnCloseClicked(); });
    // Both offers share one handler; the bound id tells them apart, passed as an int and cast back
    // to IapId there.
    if (btnNoAd1) btnNoAd1->onClick.AddListener([this] { OnNoAdClicked(static_cast<int>(IapId::NoAds)); });
    if (btnNoAd2) btnNoAd2->onClick.AddListener([this] { OnNoAdClicked(static_cast<int>(IapId::NoAds2)); });
}

void NoAd::OnOpen() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, false);
    // Only the desktop's platform handler grants a purchase without payment; the note says so
    // there and nowhere else.
    Show(object().Find("bg/textNote"),
         dynamic_cast<Tools::PCHandler*>(Tools::AppManager::platformHandler()) != nullptr);
    UpdateState();
}

void NoAd::OnClose() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, true);
}

void NoAd::OnCloseClicked() {
    _audioMgr->PlaySound("Close");
    _uimgr->Close(this);
}

void NoAd::OnNoAdClicked(int iapId) {
    _audioMgr->PlaySound("Button");
    if (IAPMgr* iap = IAPMgr::Instance()) iap->Purchase(static_cast<IapId>(iapId));
}

void NoAd::UpdateState() {
    IAPMgr* iap = IAPMgr::Instance();
    // Without a store manager the labels keep their text, but the buttons below still follow the
    // account.
    if (iap != nullptr) {
        if (textNoAd1) textNoAd1->SetText(iap->GetPriceStr(IapId::NoAds));
        if (textNoAd2) textNoAd2->SetText(iap->GetPriceStr(IapId::NoAds2));
    }
    const Record::Account& account = _recordMgr->Record().Account();
    // Each offer has its own flag, so owning one leaves the other for sale.
    if (btnNoAd1) btnNoAd1->interactable = !account.isRemoveAds;
    if (btnNoAd2) btnNoAd2->interactable = !account.isRemoveAllAds;
}

void NoAd::OnPurchaseSucc(int) {
    UpdateState();
}
void NoAd::OnPurchaseFailed() {
    UpdateState();
}

}  // namespace Morvane::UI
