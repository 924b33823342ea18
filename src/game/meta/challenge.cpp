/*
 * Builds the list from two sources: the level config gives each challenge's icon, limits, reward
 * and cost, and the record gives its state and best result. Each opening runs UpdateState(), which
 * gets a card from Card() and shows the one pane that GetChallengeOffer() calls for. Cards and
 * click handlers count from 0, while the record, the config lookup and LOAD_LEVEL take ids from 1,
 * hence the index + 1 throughout. Opening holds the banner back and closing releases it.
 */
#include "game/meta/challenge.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/time_util.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/challenge_offer.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/ui/loc.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {
namespace {
// Null when the root, the child or its component is missing, so callers can probe a card without
// checking each step.
marrow::Label* LabelAt(marrow::Object* root, std::string_view path) {
    marrow::Object* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Get<marrow::Label>() : nullptr;
}
marrow::Button* ButtonAt(marrow::Object* root, std::string_view path) {
    marrow::Object* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Get<marrow::Button>() : nullptr;
}
void SetLabel(marrow::Object* root, std::string_view path, const std::string& text) {
    if (marrow::Label* label = LabelAt(root, path)) label->SetText(text);
}
}  // namespace

// The strings are the described names of the fields and of the message handler. They are plain
// text and do not follow when a member is renamed.
void Challenge::Describe(marrow::Describer<Challenge>& d) {
    d.Field("btnClose", &Challenge::btnClose)
        .Field("scrollRect", &Challenge::scrollRect)
        .Field("container", &Challenge::container)
        .Field("itemTemplate", &Challenge::itemTemplate)
        .Message("OnAdChallengeReplay", &Challenge::OnAdChallengeReplay);
}

void Challenge::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
    FindChild(object(), btnClose, "bg/btnClose");
    // A container that is already set is kept; the path is only the fallback.
    if (!container) container = object().Find("bg/container");
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            _audioMgr->PlaySound("Close");
            _uimgr->Close(this);
            _uimgr->OpenWindow(UIPageId::Battle);
        });
    }
}

void Challenge::OnOpen() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, false);
    // The flag changes before the broadcast, so a listener that reads it sees the new value.
    // OnClose() keeps the same order when it clears the flag.
    if (AdMgr* ads = AdMgr::Instance()) ads->isNoBanner = true;
    Messenger::Broadcast(GameEvent::HIDE_BANNER);
    UpdateState();
    AnalyticsUtil::PageAnalytics("Challenge", false);
}

void Challenge::OnClose() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, true);
    if (AdMgr* ads = AdMgr::Instance()) ads->isNoBanner = false;
    AnalyticsUtil::CustomEvent("LevelReset", "Action", "close");
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
}

marrow::Object* Challenge::Card(int index) {
    // Fills the list up to index, so that itemobjs[i] is the card of challenge i even when
    // UpdateState() skipped an entry. With two cards present, Card(3) makes "item3" and "item4"
    // and returns the latter.
    while (static_cast<int>(itemobjs.size()) <= index) {
        const int i = static_cast<int>(itemobjs.size());
        marrow::Object& card = marrow::Engine::Current().Instantiate(itemTemplate, container.get());
        std::string name = "item";
        name += std::to_string(i + 1);
        card.SetName(std::move(name));
        // Listeners are added only when a card is made, so later refreshes do not stack them. Each
        // lambda holds its own copy of i, which stays right as the list grows.
        if (auto* b = ButtonAt(&card, "btn_bg/paneUnlock/btnUnlock"))
            b->onClick.AddListener([this, i] { OnUnlockClicked(i); });
        if (auto* b = ButtonAt(&card, "btn_bg/paneUnlock/btnFree"))
            b->onClick.AddListener([this, i] { OnPlayClicked(i); });
        if (auto* b = ButtonAt(&card, "btn_bg/paneSucc/btnPlay"))
            b->onClick.AddListener([this, i] { OnPlayClicked(i); });
        if (auto* b = ButtonAt(&card, "btn_bg/paneFail/btnAd"))
            b->onClick.AddListener([this, i] { OnAdClicked(i); });
        itemobjs.emplace_back(&card);
    }
    return itemobjs[static_cast<std::size_t>(index)].get();
}

void Challenge::UpdateState() {
    AdMgr* ads = AdMgr::Instance();
    const bool video = ads != nullptr && ads->HasVideo();
    // Cards are reused between refreshes. Hiding them first keeps a card out of sight when its
    // challenge has no config entry this time.
    for (auto& card : itemobjs) Show(card.get(), false);
    GameConfigMgr* config = GameConfigMgr::Instance();
    Record::MyRecord& record = _recordMgr->Record();
    const int levelNow = record.Level().levelNow;
    const int count = static_cast<int>(config->LeveDatasChallenge.size());
    for (int i = 0; i < count; ++i) {
        const LevelData* data = config->LeveDatasChallenge[static_cast<std::size_t>(i)].get();
        if (data == nullptr) continue;
        ChallengeInfo& info = record.Challenge().GetChallengeInfo(i + 1);
        // The comparison is strict: with unlockLevel 10 the challenge stays locked at levelNow 10
        // and opens at 11. The new state is written through the reference, and it must be set
        // before the offer is worked out below.
        if (info.state == ChallengeInfo::kLocked && info.unlockLevel < levelNow)
            info.state = ChallengeInfo::kUnlocked;
        marrow::Object* card = Card(i);
        Show(card, true);
        if (marrow::Object* icon = card->Find("btn_bg/icon")) {
            if (auto* image = icon->Get<marrow::Image>(); image != nullptr && !data->icon.empty()) {
                image->sprite = _uimgr->GetSprite(data->icon);
            }
        }
        const bool timed = data->maxTime > 0;
        // A locked challenge gets the general title; its kind, time or steps, shows only once it
        // is unlocked.
        SetLabel(card, "btn_bg/title",
                 TermText(info.state == ChallengeInfo::kLocked ? "idt_challenage_challenage"
                          : timed                              ? "idt_challenage_time"
                                                               : "idt_gameplay_step"));
        // The card may still show the pane of an earlier state, so all four are hidden before the
        // switch shows one.
        for (const char* pane :
             {"btn_bg/paneLock", "btn_bg/paneUnlock", "btn_bg/paneSucc", "btn_bg/paneFail"}) {
            Show(card->Find(pane), false);
        }
        const std::string reward = Signed('+', data->reward);
        switch (GetChallengeOffer(info)) {
            case ChallengeOffer::None:
                Show(card->Find("btn_bg/paneLock"), true);
                SetLabel(card, "btn_bg/paneLock/btnlock/text",
                         Loc::GetModelText("idt_challenage_ReachLevel", info.unlockLevel));
                break;
            case ChallengeOffer::Free:
                // A free start has two looks: a won challenge shows its best time or step count,
                // and one not yet played shows the reward with the free button.
                if (info.state == ChallengeInfo::kWon) {
                    Show(card->Find("btn_bg/paneSucc"), true);
                    SetLabel(
                        card, "btn_bg/paneSucc/banner/textRecord",
                        timed ? TimeUtil::DurationToStringMin(info.bestTime) : std::to_string(info.bestStep));
                } else {
                    Show(card->Find("btn_bg/paneUnlock"), true);
                    // The free and gold starts share this pane, so each case sets both buttons;
                    // otherwise the one from an earlier refresh would stay visible.
                    Show(card->Find("btn_bg/paneUnlock/btnUnlock"), false);
                    Show(card->Find("btn_bg/paneUnlock/btnFree"), true);
                    SetLabel(card, "btn_bg/paneUnlock/bg/textGoldReward", reward);
                }
                break;
            case ChallengeOffer::Gold: {
                Show(card->Find("btn_bg/paneUnlock"), true);
                Show(card->Find("btn_bg/paneUnlock/btnFree"), false);
                Show(card->Find("btn_bg/paneUnlock/btnUnlock"), true);
                SetLabel(card, "btn_bg/paneUnlock/bg/textGoldReward", reward);
                SetLabel(card, "btn_bg/paneUnlock/btnUnlock/textGoldCost", Signed('-', data->cost));
                SetAvailable(ButtonAt(card, "btn_bg/paneUnlock/btnUnlock"),
                             record.Account().GoldEnough(data->cost));
                break;
            }
            case ChallengeOffer::Video:
                Show(card->Find("btn_bg/paneFail"), true);
                SetLabel(card, "btn_bg/paneFail/bg/textGoldReward", reward);
                SetAvailable(ButtonAt(card, "btn_bg/paneFail/btnAd"), video);
                // Reported for each card whose video can be played, so two such cards send two
                // events in one refresh.
                if (video) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::play_challenge);
                break;
        }
    }
}

void Challenge::OnUnlockClicked(int index) {
    _audioMgr->PlaySound("Button");
    const LevelData* data = GameConfigMgr::Instance()->GetLevelDataChallenge(index + 1);
    Record::Account& account = _recordMgr->Record().Account();
    // The gold is checked again at the click, because it may have changed since the card was
    // drawn. Nothing is taken or loaded when the check fails.
    if (data == nullptr || !account.GoldEnough(data->cost)) return;
    account.AddGold(-data->cost);
    Messenger::Broadcast(GameEvent::LOAD_LEVEL, index + 1, 1);
    _uimgr->Close(this);
}

// Serves both the first free try and the replay of a won challenge, so no gold is taken.
void Challenge::OnPlayClicked(int index) {
    _audioMgr->PlaySound("Button");
    Messenger::Broadcast(GameEvent::LOAD_LEVEL, index + 1, 1);
    _uimgr->Close(this);
}

void Challenge::OnAdClicked(int index) {
    _audioMgr->PlaySound("Button");
    // The page stays open while the video is requested; OnAdChallengeReplay() is what closes it.
    AdMgr::RequestVideo(AdMgr::SceneId::play_challenge, index + 1);
}

void Challenge::OnAdChallengeReplay() {
    _uimgr->Close(this);
}

}  // namespace Morvane::UI
