/*
 * Runs the page after a won level, where the level's gold is claimed plainly, claimed with a
 * multiplier through a video, or passed over with "next". okClickedType records the first choice
 * and blocks later clicks until the page resets it. Both claims broadcast FLY_COIN; the coin
 * messages then roll the gold display up and start the delayed close. All exits meet in CloseSelf,
 * which may ask for a full-screen video before it closes the page and loads the map.
 */
#include "game/screens/settlement.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc_text.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void Settlement::Describe(marrow::Describer<Settlement>& d) {
    d.Field("textGold", &Settlement::textGold)
        .Field("btnNext", &Settlement::btnNext)
        .Field("btnOk", &Settlement::btnOk)
        .Field("btnAd", &Settlement::btnAd)
        .Field("paneBox", &Settlement::paneBox)
        .Field("textGoldOk", &Settlement::textGoldOk)
        .Field("textGoldAd", &Settlement::textGoldAd)
        .Field("textBtnAd", &Settlement::textBtnAd)
        .Field("coinFlyBox2D", &Settlement::coinFlyBox2D)
        .Field("iconTextGold", &Settlement::iconTextGold)
        .Field("paneStars", &Settlement::paneStars)
        .Field("paneBonus", &Settlement::paneBonus)
        .Field("paneNewStar", &Settlement::paneNewStar)
        .Field("btnDouyinRecord", &Settlement::btnDouyinRecord)
        .Field("btnDouyinShare", &Settlement::btnDouyinShare)
        .Message(UIEvent::ON_GET_GOLD, &Settlement::OnGetGold)
        .Message(UIEvent::ON_FIRST_COIN_FLY_OVER, &Settlement::OnFirstCoinFlyOver)
        .Message(UIEvent::ON_COIN_FLY_OVER, &Settlement::OnCoinFlyOver);
}

void Settlement::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), textGold, "bg/textGold");
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnAd, "bg/btnAd");
    // Has to follow the FindChild calls, since btnAd may be filled only there.
    if (btnAd) animBtnAd = btnAd->object().Get<marrow::Animator>();
    if (!paneBox) paneBox = object().Find("bg/paneBox");
    if (btnOk) btnOk->onClick.AddListener([this] { OnOKClicked(); });
    if (btnAd) btnAd->onClick.AddListener([this] { OnAdClicked(); });
    if (btnNext) btnNext->onClick.AddListener([this] { OnNextClicked(); });
    FindChild(object(), btnDouyinRecord, "btnDouyinRecord");
    FindChild(object(), btnDouyinShare, "btnDouyinShare");
    for (auto* b : {btnDouyinRecord.get(), btnDouyinShare.get()}) {
        if (b != nullptr) b->onClick.AddListener([this] { _audioMgr->PlaySound("Button"); });
    }
}

void Settlement::Start() {
    if (coinFlyBox2D && iconTextGold) coinFlyBox2D->SetFlyCoinTargetUI(&iconTextGold->transform());
}

void Settlement::OnOpen() {
    okClickedType = kNone;
    closing_ = false;
    // Starts the display from the recorded gold; it moves again when the first coin lands.
    if (textGold) textGold->SetTarget(_recordMgr->Record().Account().gold);
    // Update shows the button again after kOkDelay and uses its hidden state as the sign that this
    // is still to be done.
    Show(btnOk, false);
    startTime = marrow::Time::time();
    if (paneStars) paneStars->UpdateState();
    UpdateState();
    if (paneBonus) paneBonus->UpdateState(0);
    if (coinFlyBox2D && iconTextGold) coinFlyBox2D->SetFlyCoinTargetUI(&iconTextGold->transform());
    marrow::Tween::PopIn(object().Find("bg") != nullptr ? *object().Find("bg") : object());
    auto& account = _recordMgr->Record().Account();
    // The market dialog needs the remote switch, the level kMarketLevel and a state of 0. The
    // state is saved as 1 at once, so it does not open a second time, and the return keeps the
    // gift box from opening over it.
    if (Tools::AppManager::GetSwitchState("showMarket") && account.showMarketState == 0 &&
        _recordMgr->Record().Level().levelNow == kMarketLevel) {
        _uimgr->OpenDialog(UIPageId::ShowMarket);
        account.showMarketState = 1;
        _recordMgr->Save();
        return;
    }
    CheckBoxGift();
    Show(paneBox, false);
    Show(btnDouyinRecord, false);
    Show(btnDouyinShare, false);
}

void Settlement::OnClose() {
    AnalyticsUtil::CustomEvent("ExtraCoin", "Action", "close");
}

void Settlement::UpdateState() {
    Show(btnNext, false);
    Show(paneNewStar, false);
    // New stars and the "next" button exclude each other: with at least one new star paneNewStar
    // is shown and the button stays hidden.
    if (BlackBoard::SettleStarsNewAdd <= 0) {
        Show(btnNext, true);
    } else {
        Show(paneNewStar, true);
    }
    if (textGoldOk) textGoldOk->SetText(fmt::format("+{}", BlackBoard::GoldInLevel));
    // Only a first value: Update rewrites this label every frame with the current multiplier.
    if (textGoldAd) textGoldAd->SetText(fmt::format("+{}", 3 * BlackBoard::GoldInLevel));
    hasVideo = AdMgr::Instance() != nullptr && AdMgr::Instance()->HasVideo();
    SetAvailable(btnAd.get(), hasVideo);
    if (hasVideo) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::settle_triple);
    if (animBtnAd) animBtnAd->Play(hasVideo ? "Pressed" : "Idle", 0, 0);
}

// The gift box stands on every few levels up to the last authored one, while a box reward can
// still unlock a skin and the level's gift has not been taken.
void Settlement::CheckBoxGift() {
    // The null test comes first in the condition, so LevelHasGift is not called without a manager.
    if (TreasureMgr* treasure = TreasureMgr::Instance();
        treasure != nullptr && treasure->LevelHasGift(LevelMgr::Instance()->levelIndex))
        _uimgr->OpenDialog(UIPageId::GiftBox);
}

void Settlement::Update() {
    const double elapsed = marrow::Time::time() - startTime;
    if (elapsed >= kOkDelay && btnOk && !btnOk->object().activeSelf()) {
        Show(btnOk, true);
        marrow::Tween::ScaleTo(btnOk->object(), glm::vec3(0.6f), glm::vec3(1), 0.3f, marrow::Ease::OutBack);
    }
    // The multiplier follows the moving bonus pane, with 3 as the fallback when there is none. At
    // a bonus of 4 and 20 gold in the level, the label reads "+80".
    const int bonus = paneBonus ? paneBonus->GetBonusNow() : 3;
    if (textBtnAd) textBtnAd->SetText(LocText::idt_settle_GetMoreCoin() + std::to_string(bonus));
    if (textGoldAd) textGoldAd->SetText(fmt::format("+{}", bonus * BlackBoard::GoldInLevel));
}

void Settlement::OnOKClicked() {
    if (okClickedType != kNone) return;
    // Set before anything else, so a second click cannot add the gold again.
    okClickedType = kPlain;
    if (paneBonus) paneBonus->StopMoving();
    Messenger::Broadcast(GameEvent::FLY_COIN, 1.0f);
    // The record is credited and saved right away, without waiting for the animation, so the claim
    // does not depend on the coins landing.
    _recordMgr->Record().Account().AddGold(BlackBoard::GoldInLevel);
    _recordMgr->Save();
    AnalyticsUtil::SettlementBtnClick("ordinary");
}

void Settlement::OnAdClicked() {
    if (okClickedType != kNone) return;
    _audioMgr->PlaySound("Button");
    // Stopped before the multiplier is read, so the value sent with the request is the one the
    // pane rests on. okClickedType is left alone here: until the video pays, the plain claim stays
    // open.
    if (paneBonus) paneBonus->StopMoving();
    AdMgr::RequestVideo(AdMgr::SceneId::settle_triple, paneBonus ? paneBonus->GetBonusNow() : 3);
    AnalyticsUtil::SettlementBtnClick("reward");
}

void Settlement::OnNextClicked() {
    _audioMgr->PlaySound("Button");
    if (okClickedType != kNone) return;
    okClickedType = kLeft;
    CloseSelf();
}

void Settlement::OnGetGold(const std::string& id) {
    // The message carries the id of the place the gold was earned, and payments for other places
    // must not fly coins here.
    if (id != "settlement") return;
    // The ad manager has paid the video; its coins fly whatever was claimed before, and the first
    // claim keeps counting.
    if (okClickedType == kNone) okClickedType = kVideo;
    Messenger::Broadcast(GameEvent::FLY_COIN, 2.0f);
}

void Settlement::OnFirstCoinFlyOver() {
    // The record already holds the claimed gold by now, so the roller runs to the new total.
    if (textGold) textGold->SetTarget(_recordMgr->Record().Account().gold);
}

void Settlement::OnCoinFlyOver() {
    // A plain claim and a video can both send coins, so this may arrive twice; only the first
    // starts the closing routine.
    if (closing_) return;
    closing_ = true;
    StartRoutine(CloseLater());
}

marrow::Routine Settlement::CloseLater() {
    co_await marrow::Seconds(kCloseDelay);
    CloseSelf();
}

// Decides whether this claim brings a full-screen video, counting claims in clickTimes. A remote
// value of 0 means the built-in default. After a hit the counter is set to the gap: with a gap of
// 3 the next calls bring it to 2, 1 and 0, so the third one hits. From kEveryClaimLevel on the gap
// is 1, which makes every call hit once the old count has run out.
bool Settlement::ShowInter(int levelIndex, int remoteStart, int remoteGap) {
    marrow::LogInfo(" ShowInter  startLevel:{},levelGap:{},LevelMgr.Instance.levelIndex:{},", remoteStart,
                    remoteGap, levelIndex);
    const int startLevel = remoteStart == 0 ? kDefaultInterStart : remoteStart;
    int gap = remoteGap == 0 ? kDefaultInterGap : remoteGap;
    if (levelIndex >= kEveryClaimLevel) gap = 1;
    // Tested before the counter is lowered, so claims below the start level do not use up the gap.
    if (levelIndex < startLevel) return false;
    if (--clickTimes > 0) return false;
    clickTimes = gap;
    return true;
}

void Settlement::CloseSelf() {
    // The claim type is tested first because ShowInter changes the counter: leaving by "next" or
    // after a video claim neither shows a full-screen video nor counts towards one.
    if (okClickedType == kPlain &&
        ShowInter(LevelMgr::Instance()->levelIndex, Tools::AppManager::GetInt("successLimit"),
                  Tools::AppManager::GetInt("successFrequency"))) {
        Messenger::Broadcast(GameEvent::SHOW_FULLSCREEN_VIDEO, AdMgr::InterSceneId::settleReward);
    }
    // Cleared only after the test above has read it.
    okClickedType = kNone;
    _uimgr->Close(UIPageId::Settlement);
    Messenger::Broadcast(GameEvent::LOAD_MAP, true);
}

}  // namespace Morvane::UI
