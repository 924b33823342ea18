/*
 * Runs the page shown after a lost challenge. Awake finds the widgets and wires the clicks, OnOpen
 * resets the state for a new showing, and Update brings in the map button once its delay has
 * passed. There are two ways out: the map button closes the page and broadcasts LOAD_MAP, while
 * the video button only sends a request and the page stays until the ON_AD_CHALLENGE_REPLAY
 * message arrives.
 */
#include "game/screens/challenge_settlement_fail.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/puzzle/level_mgr.h"
#include "game/screens/challenge_settlement.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void ChallengeSettlementFail::Describe(marrow::Describer<ChallengeSettlementFail>& d) {
    d.Field("btnOk", &ChallengeSettlementFail::btnOk)
        .Field("btnAd", &ChallengeSettlementFail::btnAd)
        .Field("textReward", &ChallengeSettlementFail::textReward)
        .Message(UIEvent::ON_AD_CHALLENGE_REPLAY, &ChallengeSettlementFail::OnAdChallengeReplay);
}

void ChallengeSettlementFail::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnAd, "bg/btnAd");
    FindChild(object(), textReward, "bg/paneBox/textGoldReward");
    if (btnOk) {
        btnOk->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // left_ lets one click through per opening, so a quick second click cannot broadcast
            // LOAD_MAP again. OnOpen clears it.
            if (left_ || !object().activeSelf()) return;
            left_ = true;
            _uimgr->Close(UIPageId::ChallengeSettlementFail);
            Messenger::Broadcast(GameEvent::LOAD_MAP, true);
        });
    }
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            AdMgr::RequestVideo(AdMgr::SceneId::play_challenge, LevelMgr::Instance()->levelIndex);
        });
    }
}

void ChallengeSettlementFail::OnOpen() {
    AnalyticsUtil::PageAnalytics("ChallengeFail", true);
    left_ = false;
    if (textReward) textReward->SetText(fmt::format("+{}", ChallengeSettlement::Reward()));
    // Hiding the button is what arms Update, which does nothing while it is active. startTime must
    // be taken anew with it, or the delay would count from an earlier opening.
    Show(btnOk, false);
    startTime = marrow::Time::time();
    hasVideo = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
    SetAvailable(btnAd.get(), hasVideo);
    if (hasVideo) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::play_challenge);
    if (marrow::Object* bg = object().Find("bg")) marrow::Tween::PopIn(*bg);
}

void ChallengeSettlementFail::OnClose() {
    AnalyticsUtil::CustomEvent("LevelReset", "Action", "close");
}

void ChallengeSettlementFail::Update() {
    // An active button means the reveal is done, so the scale tween starts once per opening.
    if (!btnOk || btnOk->object().activeSelf()) return;
    if (marrow::Time::time() - startTime >= kOkDelay) {
        Show(btnOk, true);
        marrow::Tween::ScaleTo(btnOk->object(), glm::vec3(0.6f), glm::vec3(1), 0.3f, marrow::Ease::OutBack);
    }
}

void ChallengeSettlementFail::OnAdChallengeReplay() {
    _uimgr->Close(UIPageId::ChallengeSettlementFail);
}

}  // namespace Morvane::UI
