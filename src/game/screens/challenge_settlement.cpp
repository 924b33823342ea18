/*
 * Shows the result of a won challenge and pays out its coins on screen. On a first win the counter
 * starts below the real balance, and the OK button or a finished video starts the coin flight; the
 * first landing rolls the counter up, and the end of the flight closes the page after a delay. On
 * a repeated win there is no reward, and the next button leads straight back to the map.
 * okClickedType records the claim: 0 for none, 1 for OK, 2 for the video.
 */
#include "game/screens/challenge_settlement.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc_text.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void ChallengeSettlement::Describe(marrow::Describer<ChallengeSettlement>& d) {
    d.Field("textGold", &ChallengeSettlement::textGold)
        .Field("paneFirst", &ChallengeSettlement::paneFirst)
        .Field("btnOk", &ChallengeSettlement::btnOk)
        .Field("btnAd", &ChallengeSettlement::btnAd)
        .Field("btnNext", &ChallengeSettlement::btnNext)
        .Field("textLevel", &ChallengeSettlement::textLevel)
        .Field("textReward", &ChallengeSettlement::textReward)
        .Field("iconTextGold", &ChallengeSettlement::iconTextGold)
        .Field("coinFlyBox2D", &ChallengeSettlement::coinFlyBox2D)
        .Message(UIEvent::ON_GET_GOLD, &ChallengeSettlement::OnGetGold)
        .Message(UIEvent::ON_FIRST_COIN_FLY_OVER, &ChallengeSettlement::OnFirstCoinFlyOver)
        .Message(UIEvent::ON_COIN_FLY_OVER, &ChallengeSettlement::OnCoinFlyOver);
}

// levelIndex counts from 1, the list from 0, so level 1 reads entry 0. A missing manager, an index
// outside the list or an empty entry gives a reward of 0.
int ChallengeSettlement::Reward() {
    GameConfigMgr* mgr = GameConfigMgr::Instance();
    const int index = LevelMgr::Instance()->levelIndex - 1;
    if (mgr == nullptr || index < 0 || index >= static_cast<int>(mgr->LeveDatasChallenge.size())) return 0;
    const auto& data = mgr->LeveDatasChallenge[static_cast<std::size_t>(index)];
    return data ? data->reward : 0;
}

// References left empty are looked up by path. btnAd, textLevel and iconTextGold have no such
// fallback, so without a described value they stay null.
void ChallengeSettlement::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    auto find = [this](const char* path) -> marrow::Object* { return object().Find(path); };
    if (!textGold) {
        if (marrow::Object* o = find("bg/textGold")) textGold = o->Get<MorvaneNumberRoller>();
    }
    if (!paneFirst) paneFirst = find("bg/paneFirst");
    if (!btnOk) {
        if (marrow::Object* o = find("bg/btnOk")) btnOk = o->Get<marrow::Button>();
    }
    if (!btnNext) {
        if (marrow::Object* o = find("bg/btnNext")) btnNext = o->Get<marrow::Button>();
    }
    if (!textReward) {
        if (marrow::Object* o = find("bg/paneBox/textGoldReward")) textReward = o->Get<marrow::Label>();
    }
    if (!coinFlyBox2D) {
        if (marrow::Object* o = find("bg/coinbox")) coinFlyBox2D = o->Get<CoinFlyBox2D>();
    }
    if (btnOk) {
        btnOk->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // Only the first claim counts. Setting the type before the broadcast keeps a second
            // click from starting another flight, and it also blocks the video button.
            if (okClickedType != 0) return;
            okClickedType = 1;
            Messenger::Broadcast(GameEvent::FLY_COIN, 1.0f);
        });
    }
    if (btnAd) {
        btnAd->onClick.AddListener([this] {
            if (okClickedType != 0) return;
            _audioMgr->PlaySound("Button");
            AdMgr::RequestVideo(AdMgr::SceneId::challenge_double);
        });
    }
    if (btnNext) {
        btnNext->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            // left_ lets one click per opening through, so the map is not loaded twice.
            if (left_ || !object().activeSelf()) return;
            left_ = true;
            Messenger::Broadcast(GameEvent::LOAD_MAP, true);
            _uimgr->Close(UIPageId::ChallengeSettlement);
        });
    }
}

void ChallengeSettlement::Start() {
    if (coinFlyBox2D && iconTextGold) coinFlyBox2D->SetFlyCoinTargetUI(&iconTextGold->transform());
}

void ChallengeSettlement::OnOpen() {
    AnalyticsUtil::PageAnalytics("ChallengeSucc", true);
    _audioMgr->PlaySound("Gift");
    _uimgr->SetModelText(textLevel.get(), _recordMgr->Record().Challenge().GetChallengeSuccCount());
    okClickedType = 0;
    // The page can be opened again, so the guards of the last visit must be cleared; a closing_
    // still set would make OnCoinFlyOver return and the page would stay open.
    closing_ = left_ = false;
    Show(paneFirst, false);
    Show(btnNext, false);
    if (marrow::Object* bg = object().Find("bg")) marrow::Tween::PopIn(*bg);
    const std::int64_t gold = _recordMgr->Record().Account().gold;
    if (BlackBoard::ChallengeFirstWin) {
        const int reward = Reward();
        // The video pays the reward once more: twice the reward in all.
        if (marrow::Object* caption = btnAd ? btnAd->object().Find("label") : nullptr) {
            if (auto* label = caption->Get<marrow::Label>())
                label->SetText(LocText::idt_settle_GetMoreCoin() + std::to_string(kVideoMultiplier));
        }
        Show(paneFirst, true);
        if (textReward) textReward->SetText(fmt::format("+{}", reward));
        // The reward is already in the account, so the counter starts without it. With 150 gold
        // and a reward of 50 it shows 100, then rolls to 150 after OK, or to 200 once a video has
        // paid another 50.
        if (textGold) textGold->SetTarget(gold - reward);
        Show(coinFlyBox2D, true);
        // The OK button is held back; Update brings it in when kOkDelay has passed since
        // startTime, which leaves the video button alone at first.
        Show(btnOk, false);
        startTime = marrow::Time::time();
        const bool video = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
        SetAvailable(btnAd.get(), video);
        if (video) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::challenge_double);
        if (coinFlyBox2D && iconTextGold) coinFlyBox2D->SetFlyCoinTargetUI(&iconTextGold->transform());
    } else {
        Show(btnNext, true);
        if (textReward) textReward->SetText("0");
        if (textGold) textGold->SetTarget(gold);
        Show(coinFlyBox2D, false);
    }
}

void ChallengeSettlement::OnClose() {
    AnalyticsUtil::CustomEvent("DoubleReward", "Action", "close");
}

void ChallengeSettlement::Update() {
    // Once the button is active this returns early, so the pop plays once per opening.
    if (!BlackBoard::ChallengeFirstWin || !btnOk || btnOk->object().activeSelf()) return;
    if (marrow::Time::time() - startTime >= kOkDelay) {
        Show(btnOk, true);
        marrow::Tween::ScaleTo(btnOk->object(), glm::vec3(0.6f), glm::vec3(1), 0.3f, marrow::Ease::OutBack);
    }
}

// The message also serves other payouts, so the id is checked first. After an OK claim the type
// stays 1, and CloseLater treats the visit as an OK claim even though a video was paid too.
void ChallengeSettlement::OnGetGold(const std::string& id) {
    if (id != "challenge_settlement") return;
    // The ad manager has paid the video; its coins fly whatever was claimed before.
    if (okClickedType == 0) okClickedType = 2;
    Messenger::Broadcast(GameEvent::FLY_COIN, kVideoRate);
}

void ChallengeSettlement::OnFirstCoinFlyOver() {
    // The balance is read now rather than at opening, so a video payment made in between is
    // included.
    if (textGold) textGold->SetTarget(_recordMgr->Record().Account().gold);
}

void ChallengeSettlement::OnCoinFlyOver() {
    // OK and a video can each start a flight, but one closing routine is enough; later landings
    // are ignored.
    if (closing_) return;
    closing_ = true;
    StartRoutine(CloseLater());
}

marrow::Routine ChallengeSettlement::CloseLater() {
    co_await marrow::Seconds(kCloseDelay);
    // The fullscreen video follows an OK claim; a player who claimed through the reward video is
    // not shown another one. The type is cleared after this test, since the test depends on it.
    if (okClickedType == 1) {
        Messenger::Broadcast(GameEvent::SHOW_FULLSCREEN_VIDEO, AdMgr::InterSceneId::challengeReward);
    }
    okClickedType = 0;
    Messenger::Broadcast(GameEvent::LOAD_MAP, true);
    _uimgr->Close(UIPageId::ChallengeSettlement);
}

}  // namespace Morvane::UI
