/*
 * Keeps the main page in step with the player's record and the slot selected on the map. OnOpen
 * runs UpdateState, which sets the tips, the capsule counter and, through UpdateLevel, the start
 * button that fits the slot; the ReselectLevel message runs UpdateLevel by itself. The start
 * buttons then load the selected map directly, pay gold first or request a video. Gold stays
 * outside that refresh: Update passes it to the roller every frame.
 */
#include "game/meta/main_page.h"

#include "engine/scene/engine.h"
#include "game/core/game_define.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/challenge_offer.h"
#include "game/meta/map/map_mgr.h"
#include "game/meta/map/map_slots.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/loc.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {
void Map::Describe(marrow::Describer<Map>& d) {
    d.Field("textGold", &Map::textGold)
        .Field("btnSetting", &Map::btnSetting)
        .Field("btnStart", &Map::btnStart)
        .Field("btnStartUnlock", &Map::btnStartUnlock)
        .Field("btnStartAd", &Map::btnStartAd)
        .Field("btnStartFree", &Map::btnStartFree)
        .Field("btnDress", &Map::btnDress)
        .Field("btnChallenge", &Map::btnChallenge)
        .Field("btnGacha", &Map::btnGacha)
        .Field("btnMoreGame", &Map::btnMoreGame)
        .Field("btnNoAd", &Map::btnNoAd)
        .Field("btnDouyinRecord", &Map::btnDouyinRecord)
        .Field("btnDouyinShare", &Map::btnDouyinShare)
        .Field("tipDress", &Map::tipDress)
        .Field("tipChallenge", &Map::tipChallenge)
        .Field("textTipChallenge", &Map::textTipChallenge)
        .Field("textUnlockChallenge", &Map::textUnlockChallenge)
        .Field("textlevelNum", &Map::textlevelNum)
        .Field("paneStart", &Map::paneStart)
        .Message("ReselectLevel", &Map::UpdateLevel)
        .Message("ShowMapStart", &Map::ShowMapStart)
        .Message("OnGachaClose", &Map::OnGachaClose)
        .Message("OnAdChallengeReplay", &Map::OnAdChallengeReplay)
        .Message("OnStorePage", &Map::OnStorePage);
}

void Map::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    marrow::Object& root = object();
    FindChild(root, textGold, "textGold");
    FindChild(root, btnSetting, "btnSetting");
    FindChild(root, btnStart, "btnStart");
    FindChild(root, btnDress, "btnDress");
    FindChild(root, btnChallenge, "btnChallenge");
    FindChild(root, btnGacha, "btnGacha");
    FindChild(root, btnMoreGame, "btnMore");
    FindChild(root, btnNoAd, "btnNoAd");
    FindChild(root, btnDouyinRecord, "btnDouyinRecord");
    FindChild(root, btnDouyinShare, "btnDouyinShare");
    // Gives each button the click sound ahead of its action and skips those the template lacks.
    // The action is captured by value, as the listener outlives this call.
    auto bind = [this](marrow::Ref<marrow::Button>& button, auto action) {
        if (!button) return;
        button->onClick.AddListener([this, action] {
            _audioMgr->PlaySound("Button");
            action();
        });
    };
    bind(btnSetting, [this] { _uimgr->OpenDialog(UIPageId::Setting); });
    // Shared by the plain and the free start, since neither has anything to pay or watch first.
    auto start = [] {
        if (MapMgr* map = MapMgr::Instance()) map->LoadSelectedMap();
    };
    bind(btnStart, start);
    bind(btnStartFree, start);
    bind(btnStartUnlock, [this] { OnStartUnlockClicked(); });
    bind(btnStartAd, [this] { OnStartAdClicked(); });
    bind(btnDress, [this] {
        // Goes to the level the player is on, not to the slot selected on the map.
        LevelMgr::Instance()->LoadLevelForDress(_recordMgr->Record().Level().levelNow);
        _uimgr->Close(this);
    });
    bind(btnGacha, [this] { _uimgr->OpenDialog(UIPageId::Gacha); });
    bind(btnMoreGame, [] { Tools::AppManager::LeisureGameSubject(); });
    bind(btnChallenge, [this] {
        _uimgr->OpenWindow(UIPageId::Challenge);
        // The page is only deactivated here, not closed as it is for the dress store.
        object().SetActive(false);
    });
    bind(btnNoAd, [this] { _uimgr->OpenDialog(UIPageId::NoAd); });
    bind(btnDouyinRecord, [] {});
    bind(btnDouyinShare, [] {});
}

// Returns 0 when there is no map manager, which UpdateLevel treats as no slot and answers by
// offering no start.
int Map::SelectedSlot() const {
    MapMgr* map = MapMgr::Instance();
    return map != nullptr ? map->selectLevel : 0;
}

void Map::OnOpen() {
    if (RealNameMgr* realName = RealNameMgr::Instance()) realName->CheckPlayTimeOver();
    if (btnSetting) btnSetting->interactable = true;
    firstOpen = false;
    UpdateState();
    MapMgr* map = MapMgr::Instance();
    // Stays hidden while the map is moving by itself; the ShowMapStart message can bring it up
    // afterwards.
    Show(paneStart, map == nullptr || !map->isAutoMoving);
}

void Map::UpdateState() {
    Show(tipDress, false);
    Show(tipChallenge, false);
    Show(btnChallenge, false);
    Record::MyRecord& record = _recordMgr->Record();
    // The price rises with the number of unlocks, and the cap keeps the index inside the table:
    // with five prices, a seventh unlock would still use index 4, the last one.
    const int unlocks = std::min(record.Statistics().GetAnalyticsData("StoreUnlockTimes"),
                                 static_cast<int>(GameDefine::UNLOCK_GOLD.size()) - 1);
    // Without this test the tip would go on showing to a player who has the gold but nothing left
    // to unlock.
    const bool locked = record.Store().GetLockItemCount() > 0;
    Show(tipDress,
         record.Account().GoldEnough(GameDefine::UNLOCK_GOLD[static_cast<std::size_t>(unlocks)]) && locked);
    UpdateBtnGacha();
    Show(btnDouyinRecord, false);
    Show(btnDouyinShare, false);
    const std::string channel = Tools::AppManager::GetChannelName();
    // Matches part of the name, so a channel with something before or after the text also gets the
    // button.
    Show(btnMoreGame, !channel.empty() && channel.find("oppo") != std::string::npos);
    Show(btnNoAd, false);
    UpdateLevel(SelectedSlot());
}

void Map::UpdateBtnGacha() {
    if (!btnGacha) return;
    // The counter sits on the same object as the button; without it the button simply has no
    // number to update.
    if (auto* counter = btnGacha->object().Get<GachaBtn>()) {
        // Capped because the counter shows its ready text only at exactly max: with max 20, 27
        // stars are passed as 20. SetNum also shows the value at once, without easing.
        counter->SetNum(std::min(counter->max, _recordMgr->Record().Level().GetStarsCountOverGacha()));
    }
}

// Hides all four starts before looking at the slot, so every early return leaves the pane with
// nothing to press. At most one is shown again.
void Map::UpdateLevel(int levelCount) {
    AdMgr* ads = AdMgr::Instance();
    const bool video = ads != nullptr && ads->HasVideo();
    hasVideo = video;
    Show(btnStart, false);
    Show(btnStartUnlock, false);
    Show(btnStartAd, false);
    Show(btnStartFree, false);
    const int s = levelCount;
    if (s <= 0) return;
    // Ordinary level slots always offer the plain start; only cups go on to the challenge data and
    // the record.
    if (!MapSlots::IsCup(s)) {
        if (textlevelNum)
            textlevelNum->SetText(TermText("idt_gameplay_level") + std::to_string(MapSlots::LevelOf(s)));
        Show(btnStart, true);
        return;
    }
    const int cup = MapSlots::CupOf(s);
    if (textlevelNum) textlevelNum->SetText(Loc::GetModelText("idt_challenage_level", cup));
    // A cup past the last authored challenge has nothing to start.
    GameConfigMgr* config = GameConfigMgr::Instance();
    // Cups count from 1, so with 10 challenges cup 10 passes and cup 11 stops here, its title
    // already set.
    if (cup > static_cast<int>(config->LeveDatasChallenge.size())) return;
    const LevelData* data = config->GetLevelDataChallenge(cup);
    if (data == nullptr) return;
    Record::MyRecord& record = _recordMgr->Record();
    const ChallengeInfo& info = record.Challenge().GetChallengeInfo(cup);
    switch (GetChallengeOffer(info)) {
        case ChallengeOffer::None:
            break;
        case ChallengeOffer::Free:
            // A cup already won is replayed with the plain button, any other free one with
            // btnStartFree; both run the same action.
            Show(info.state == ChallengeInfo::kWon ? btnStart : btnStartFree, true);
            break;
        case ChallengeOffer::Gold: {
            Show(btnStartUnlock, true);
            if (marrow::Object* cost = btnStartUnlock->object().Find("textGoldCost")) {
                if (auto* label = cost->Get<marrow::Label>()) label->SetText(Signed('-', data->cost));
            }
            // A player short of gold still sees the button and its price but cannot use it.
            SetAvailable(btnStartUnlock.get(), record.Account().GoldEnough(data->cost));
            break;
        }
        case ChallengeOffer::Video:
            Show(btnStartAd, true);
            SetAvailable(btnStartAd.get(), video);
            // Counted only when a video is ready, and again on each refresh that offers one, as
            // UpdateLevel keeps no note of earlier calls.
            if (video) AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId::play_challenge);
            break;
    }
}

// Works out cup, price and balance afresh at the press instead of relying on what UpdateLevel
// displayed, so a changed selection or balance cannot lead to a wrong charge.
void Map::OnStartUnlockClicked() {
    const int cup = MapSlots::CupOf(SelectedSlot());
    const LevelData* data = GameConfigMgr::Instance()->GetLevelDataChallenge(cup);
    Record::Account& account = _recordMgr->Record().Account();
    if (data == nullptr || !account.GoldEnough(data->cost)) return;
    // The price is taken before the map loads, by adding it as a negative amount.
    account.AddGold(-data->cost);
    if (MapMgr* map = MapMgr::Instance()) map->LoadSelectedMap();
}

void Map::OnStartAdClicked() {
    // The cup number goes with the request, so the reward is tied to the slot selected at the
    // press.
    AdMgr::RequestVideo(AdMgr::SceneId::play_challenge, MapSlots::CupOf(SelectedSlot()));
}

void Map::ShowMapStart(bool show) {
    Show(paneStart, show);
}

void Map::OnAdChallengeReplay() {
    _uimgr->Close(this);
}

void Map::Update() {
    if (marrow::Engine::Current().input().KeyPressed("escape")) Tools::AppManager::ExitGame();
    // Set every frame, so a change of gold made anywhere reaches the display without a message.
    if (textGold) textGold->SetTarget(_recordMgr->Record().Account().gold);
}

}  // namespace Morvane::UI
