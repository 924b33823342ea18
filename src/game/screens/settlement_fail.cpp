#include "game/screens/settlement_fail.h"

#include "engine/animation/tween.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"

namespace Morvane::UI {

void SettlementFail::Describe(marrow::Describer<SettlementFail>& d) {
    d.Field("btnOk", &SettlementFail::btnOk);
}

void SettlementFail::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    if (!btnOk) {
        if (marrow::Object* o = object().Find("bg/btnOk")) btnOk = o->Get<marrow::Button>();
    }
    if (btnOk) btnOk->onClick.AddListener([this] { Retry(); });
}

void SettlementFail::OnOpen() {
    // The board has played "Fail" at the failure itself; the dialog adds no sound of its own.
    AnalyticsUtil::PageAnalytics("BattleFail", true);
    if (marrow::Object* bg = object().Find("bg")) marrow::Tween::PopIn(*bg);
    StartRoutine(ShowNativeLater());
}

marrow::Routine SettlementFail::ShowNativeLater() {
    co_await marrow::Seconds(kNativeDelay);
    Messenger::Broadcast(GameEvent::SHOW_NATIVE, "fail");
}

void SettlementFail::OnClose() {
    // Hiding the page ends the pending native request with it.
    StopAllRoutines();
    Messenger::Broadcast(GameEvent::HIDE_NATIVE);
}

void SettlementFail::Retry() {
    _audioMgr->PlaySound("Button");
    if (!object().activeSelf()) return;
    _uimgr->Close(UIPageId::SettlementFail);
    Messenger::Broadcast(GameEvent::RESTART_LEVEL);
    Messenger::Broadcast(GameEvent::SHOW_FULLSCREEN_VIDEO, AdMgr::InterSceneId::fail_retry);
}

}  // namespace Morvane::UI
