/*
 * Opening copies the new challenge's id into levelId, and the texts and start buttons work from
 * that copy. The free button loads the level at once, OnOkClicked() takes the cost first, and
 * cancel returns to the map. When the gold is short, the static offer functions propose a rewarded
 * video; they take the UI manager as an argument or look up nothing from the page, so other pages
 * can use them too.
 */
#include "game/meta/challenge_pop.h"

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/ui/loc.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void ChallengePop::Describe(marrow::Describer<ChallengePop>& d) {
    d.Field("textGold", &ChallengePop::textGold)
        .Field("btnOk", &ChallengePop::btnOk)
        .Field("btnFree", &ChallengePop::btnFree)
        .Field("btnCancel", &ChallengePop::btnCancel)
        .Field("textDesc", &ChallengePop::textDesc)
        .Field("textReward", &ChallengePop::textReward)
        .Field("textCost", &ChallengePop::textCost);
}

void ChallengePop::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnFree, "bg/btnFree");
    FindChild(object(), btnCancel, "bg/btnCancel");
    if (btnOk) btnOk->onClick.AddListener([this] { OnOkClicked(); });
    if (btnFree) {
        btnFree->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->Close(this);
            Messenger::Broadcast(GameEvent::LOAD_LEVEL, levelId, 1);
        });
    }
    if (btnCancel) {
        btnCancel->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->Close(this);
            // The Battle page is closed as well, before the map is asked for.
            _uimgr->Close(UIPageId::Battle);
            Messenger::Broadcast(GameEvent::LOAD_MAP, true);
        });
    }
}

void ChallengePop::OnOpen() {
    // The copy is needed because IntroduceNewChallenge() sets the shared value to 0 after opening
    // the dialog, while clicks arrive later.
    levelId = BlackBoard::NewChallengeLevel;
    Show(btnOk, false);
    Show(btnFree, true);
    const LevelData* data = GameConfigMgr::Instance()->GetLevelDataChallenge(levelId);
    if (data == nullptr) return;
    if (textReward) textReward->SetText(Signed('+', data->reward));
    if (textCost) textCost->SetText(Signed('-', data->cost));
    if (textDesc) {
        // A time limit takes precedence: with maxTime 60 and maxStep 20 the text names 60.
        if (data->maxTime > 0) {
            textDesc->SetText(Loc::GetModelText("idt_challenage_TackleLeveTime", data->maxTime));
        } else {
            textDesc->SetText(Loc::GetModelText("idt_challenage_TackleLevelStep", data->maxStep));
        }
    }
}

void ChallengePop::OnOkClicked() {
    _audioMgr->PlaySound("Button");
    const LevelData* data = GameConfigMgr::Instance()->GetLevelDataChallenge(levelId);
    Record::Account& account = _recordMgr->Record().Account();
    if (data != nullptr && account.GoldEnough(data->cost)) {
        account.AddGold(-data->cost);
        _uimgr->Close(this);
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, levelId, 1);
        return;
    }
    // The page stays open behind the offer, so the player can try again afterwards.
    OfferGoldVideo(*_uimgr);
}

void ChallengePop::IntroduceNewChallenge(UIMgr& ui) {
    ui.OpenDialog(UIPageId::ChallengePop);
    BlackBoard::NewChallengeLevel = 0;
}

void ChallengePop::OfferGoldVideo(UIMgr& ui) {
    ui.AdPop(TermText("idt_600MoreGold"), TermText("idt_GetItNow"), TermText("idt_GiveUp"), OnAdConfirm);
    AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::challenge_free_gold);
}

void ChallengePop::OnAdConfirm(bool yes) {
    if (yes) AdMgr::RequestVideo(AdMgr::SceneId::challenge_free_gold);
    // Sent for either answer; only an accepted offer requests the video.
    AnalyticsUtil::CustomEvent("Insufficient", "Action", "close");
}

void ChallengePop::Update() {
    // Setting the target on every update lets gold that changes elsewhere, such as by a reward,
    // reach the display without a message.
    if (textGold) textGold->SetTarget(_recordMgr->Record().Account().gold);
}

}  // namespace Morvane::UI
