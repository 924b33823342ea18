/*
 * Wires the two buttons of the rate-us dialog once in Awake. Both ways out close the page through
 * the UI manager, and only the confirm opens the market page before that.
 */
#include "game/screens/show_market.h"

#include "engine/animation/tween.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void ShowMarket::Describe(marrow::Describer<ShowMarket>& d) {
    d.Field("btnClose", &ShowMarket::btnClose).Field("btnOk", &ShowMarket::btnOk);
}

void ShowMarket::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    FindChild(object(), btnClose, "bg/btnClose");
    // The confirm button sits on the panel "bg" itself, which is why a tap on the panel counts as
    // a yes.
    FindChild(object(), btnOk, "bg");
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            _audioMgr->PlaySound("Close");
            _uimgr->Close(UIPageId::ShowMarket);
        });
    }
    if (btnOk) {
        btnOk->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // A click that arrives once the page is hidden plays its sound but doesn't open the
            // market again.
            if (!object().activeSelf()) return;
            Tools::AppManager::GotoMarket();
            _uimgr->Close(UIPageId::ShowMarket);
        });
    }
}

void ShowMarket::OnOpen() {
    AnalyticsUtil::PageAnalytics("ShowMarket", true);
    if (marrow::Object* bg = object().Find("bg")) marrow::Tween::PopIn(*bg);
}

}  // namespace Morvane::UI
