/*
 * Turns ad requests from the event bus into ad calls, and watched videos into rewards. A video
 * request stores its scene and payload, then either goes to the ad facade or is granted at once;
 * both ways meet in OnVideo, which stamps the time, reports the reward and hands it out.
 * Interstitials, banners and native ads just pass their gates and are forwarded. The frame update
 * feeds its timers back in as ordinary bus requests, so these meet the same gates.
 */
#include "game/monetization/ad_mgr.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/canvas/ui_system.h"
#include "engine/scene/log.h"
#include "game/core/game_define.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

using Tools::AdsManager;
using Tools::BannerPos;

namespace {

// Indexed by the numeric value of SceneId, so the order must follow the enum. A new scene needs
// its name here and a higher kSceneCount; a forgotten name would leave an empty entry at the end.
constexpr std::array<std::string_view, AdMgr::kSceneCount> kSceneNames = {"none",
                                                                          "settle_triple",
                                                                          "gift_box",
                                                                          "free_gold",
                                                                          "add_step",
                                                                          "jump_level",
                                                                          "play_challenge",
                                                                          "challenge_double",
                                                                          "challenge_free_gold",
                                                                          "refresh",
                                                                          "gacha",
                                                                          "item_scissors",
                                                                          "item_ped",
                                                                          "item_undo"};

// The analytics counter of restarts by video: mode and level number.
constexpr const char* kRefreshKey = "RefreshTimes_{0}_{1}";
// Ids of the battle items in the "UseItem" event.
constexpr int kItemScissors = 0, kItemPed = 1, kItemUndo = 2;
constexpr int kChallengeMode = 1;

// Falls back to the default size while no UI system exists.
glm::vec2 ScreenPixels() {
    if (marrow::UiSystem* ui = marrow::UiSystem::Find()) return ui->screenSize();
    return marrow::UiSystem::kDefaultScreen;
}

}  // namespace

std::string_view AdMgr::SceneName(SceneId scene) {
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // covers both ends of the range.
    const auto index = static_cast<std::size_t>(scene);
    return index < kSceneNames.size() ? kSceneNames[index] : kSceneNames[0];
}

void AdMgr::RequestVideo(SceneId scene, std::optional<int> param) {
    // Going through the bus lets a page ask for a video without holding an AdMgr.
    Messenger::Broadcast(GameEvent::SHOW_VIDEO, scene, param);
}

void AdMgr::Awake() {
    if (object().parent() == nullptr) marrow::Engine::Current().KeepAcrossLoads(object());
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    Messenger::AddListener(GameEvent::SHOW_VIDEO, Bind(this, &AdMgr::ShowVideo));
    Messenger::AddListener(GameEvent::ON_SHOW_VIDEO, Bind(this, &AdMgr::OnVideo));
    Messenger::AddListener(GameEvent::SHOW_INTERSTITIAL, Bind(this, &AdMgr::ShowInterstitial));
    Messenger::AddListener(GameEvent::SHOW_FULLSCREEN_VIDEO, Bind(this, &AdMgr::ShowFullScreenVideo));
    Messenger::AddListener(GameEvent::SHOW_BANNER, Bind(this, &AdMgr::ShowBanner));
    Messenger::AddListener(GameEvent::HIDE_BANNER, Bind(this, &AdMgr::HideBanner));
    // ShowNative is overloaded, so the cast picks the version that takes just an id. OnDestroy
    // must name the same overload.
    Messenger::AddListener(GameEvent::SHOW_NATIVE,
                           Bind(this, static_cast<void (AdMgr::*)(const std::string&)>(&AdMgr::ShowNative)));
    Messenger::AddListener(GameEvent::HIDE_NATIVE, Bind(this, &AdMgr::HideNative));
    // InterSceneId::none has no entry, so GetInterid returns an empty string for it.
    interIds = {{InterSceneId::fail_retry, "fail_retry"},
                {InterSceneId::settleReward, "settleReward"},
                {InterSceneId::challengeReward, "challengeReward"},
                {InterSceneId::hangup, "hangup"}};
}

void AdMgr::OnDestroy() {
    Messenger::RemoveListener(GameEvent::SHOW_VIDEO, Bind(this, &AdMgr::ShowVideo));
    Messenger::RemoveListener(GameEvent::ON_SHOW_VIDEO, Bind(this, &AdMgr::OnVideo));
    Messenger::RemoveListener(GameEvent::SHOW_INTERSTITIAL, Bind(this, &AdMgr::ShowInterstitial));
    Messenger::RemoveListener(GameEvent::SHOW_FULLSCREEN_VIDEO, Bind(this, &AdMgr::ShowFullScreenVideo));
    Messenger::RemoveListener(GameEvent::SHOW_BANNER, Bind(this, &AdMgr::ShowBanner));
    Messenger::RemoveListener(GameEvent::HIDE_BANNER, Bind(this, &AdMgr::HideBanner));
    Messenger::RemoveListener(
        GameEvent::SHOW_NATIVE,
        Bind(this, static_cast<void (AdMgr::*)(const std::string&)>(&AdMgr::ShowNative)));
    Messenger::RemoveListener(GameEvent::HIDE_NATIVE, Bind(this, &AdMgr::HideNative));
}

std::string AdMgr::GetVid(SceneId scene) const {
    // An entry in vids replaces the scene name in the request to the facade; rewards still go by
    // SceneId.
    if (auto it = vids.find(scene); it != vids.end()) return it->second;
    return std::string(SceneName(scene));
}

std::string AdMgr::GetInterid(InterSceneId scene) const {
    auto it = interIds.find(scene);
    return it == interIds.end() ? std::string() : it->second;
}

void AdMgr::SetValue(SceneId scene, std::optional<int> param) {
    sid = scene;
    // A request without a payload overwrites the scene's earlier one. After play_challenge with 7,
    // a request with no level stores nullopt, and GrantReward then loads nothing.
    values[scene] = param;
}

void AdMgr::SetLastShowTime(SceneId scene) {
    // Measured from application start, so a stamp has meaning only within the same run.
    lastShowTimes[scene] = static_cast<float>(marrow::Time::realtimeSinceStartup());
}

bool AdMgr::HasVideo() {
    // With isRemoveAllAds set, ShowVideo grants the reward without an ad, so no loaded video is
    // needed.
    return isRemoveAllAds || AdsManager::IsRewardVideoReady();
}

bool AdMgr::IsInCd(SceneId scene) {
    if (scene != SceneId::free_gold) return false;
    float cooldown = Tools::AppManager::GetFloat("time");
    // A remote value of 0 counts as not configured.
    if (cooldown == 0) cooldown = kDefaultFreeGoldCd;
    auto it = lastShowTimes.find(SceneId::free_gold);
    if (it == lastShowTimes.end()) return false;
    // With a 60 s cooldown and a reward at 100 s, the scene is blocked at 130 s and free again at
    // exactly 160 s.
    return static_cast<float>(marrow::Time::realtimeSinceStartup()) - it->second < cooldown;
}

void AdMgr::ShowVideo(SceneId scene, std::optional<int> param) {
    marrow::LogInfo(" AdMgr ShowVideo : {}", SceneName(scene));
    const std::string sceneId = GetVid(scene);
    // Must come before any path to OnVideo, which takes no arguments and reads the pending scene
    // from sid. The direct call below runs before this method returns.
    SetValue(scene, param);
    // This build mode shows no video and grants nothing.
    if (GameDefine::NOAD_MODE && !GameDefine::NOAD_BUT_VIDEO_MODE) return;
    if (GameDefine::NOAD_BUT_VIDEO_MODE || isRemoveAllAds) {
        OnVideo();
        return;
    }
    // The video may end after this manager is gone, so the callback holds a Ref and tests it
    // before use.
    AdsManager::ShowRewardVideo(sceneId, [self = marrow::Ref<AdMgr>(this)] {
        if (self) self->OnVideo();
    });
    // Clicks are reported only for requests that reached the facade, not for rewards granted
    // directly.
    AnalyticsUtil::OnRewardVideoBtnClick(scene);
}

void AdMgr::OnVideo() {
    marrow::LogInfo(" AdMgr OnVideo : {}", GetVid(sid));
    // Stamped before the reward goes out, so a page that refreshes on the gold message and calls
    // IsInCd already sees the cooldown.
    SetLastShowTime(sid);
    AnalyticsUtil::OnGetReward(sid);
    GrantReward();
}

void AdMgr::AddGold(std::int64_t gold, const char* message) {
    // Without a record no gold is added, and the UI is not told of any either.
    if (!_recordMgr) return;
    _recordMgr->Record().Account().AddGold(gold);
    _recordMgr->Save();
    // A null message adds the gold silently.
    if (message != nullptr) SendUi(UIEvent::ON_GET_GOLD, message);
}

void AdMgr::SendUi(const char* message, std::string argument) {
    if (_uimgr) _uimgr->SendMsg(message, std::move(argument));
}

void AdMgr::SendUi(const char* message) {
    if (_uimgr) _uimgr->SendMsg(message);
}

// The reward of the pending scene. Rewards that reach the board or a page go through the bus or a
// UI message; gold goes to the record, which is saved at once.
void AdMgr::GrantReward() {
    // The count test keeps operator[] from inserting an entry for a scene that was never
    // requested.
    const std::optional<int> payload = values.count(sid) != 0 ? values[sid] : std::nullopt;
    switch (sid) {
        case SceneId::none:
            break;
        case SceneId::settle_triple:
            if (!payload) break;
            marrow::LogInfo(" AdMgr OnVideo settle_triple bonusNow : {0} ", *payload);
            // The payload is the multiplier itself: 3 with 50 gold in the level adds 150. Widening
            // it first makes the multiplication 64-bit.
            AddGold(static_cast<std::int64_t>(*payload) * BlackBoard::GoldInLevel, "settlement");
            break;
        case SceneId::gift_box:
            Messenger::Broadcast(GameEvent::OPEN_GIFTBOX);
            break;
        case SceneId::free_gold:
            AddGold(GameDefine::FREE_GOLD, "store");
            break;
        case SceneId::add_step:
            AnalyticsUtil::LevelAnalytics("revive");
            Messenger::Broadcast(GameEvent::ADD_STEP, kAddSteps);
            break;
        case SceneId::jump_level:
            AnalyticsUtil::LevelAnalytics("jump");
            AnalyticsUtil::UploadStep("jump");
            Messenger::Broadcast(GameEvent::JUMP_LEVEL);
            break;
        case SceneId::play_challenge:
            if (!payload) break;
            Messenger::Broadcast(GameEvent::LOAD_LEVEL, *payload, kChallengeMode);
            SendUi(UIEvent::ON_AD_CHALLENGE_REPLAY);
            break;
        case SceneId::challenge_double: {
            GameConfigMgr* config = GameConfigMgr::Instance();
            const LevelMgr* levels = LevelMgr::Instance();
            // Level numbers start at 1 and the list at 0, so level 7 reads entry 6. A missing
            // level manager gives -1, which the range test below rejects.
            const int index = levels != nullptr ? levels->levelIndex - 1 : -1;
            if (config == nullptr || index < 0 ||
                index >= static_cast<int>(config->LeveDatasChallenge.size()))
                break;
            const LevelData* level = config->LeveDatasChallenge[static_cast<std::size_t>(index)].get();
            if (level == nullptr) break;
            // Adds the level's reward once, not twice.
            AddGold(level->reward, "challenge_settlement");
            break;
        }
        case SceneId::challenge_free_gold:
            // Same amount as free_gold, but without the ON_GET_GOLD message.
            AddGold(GameDefine::FREE_GOLD, nullptr);
            break;
        case SceneId::refresh:
            // Mode 1, level 12 gives the key "RefreshTimes_1_12". The level is read before the
            // restart is broadcast, and the restart goes ahead even when the counter cannot be
            // written.
            if (const LevelMgr* levels = LevelMgr::Instance(); _recordMgr && levels != nullptr) {
                _recordMgr->Record().Statistics().SetAnalytics(
                    1, fmt::format(kRefreshKey, levels->levelMode, levels->levelIndex), 1);
            }
            Messenger::Broadcast(GameEvent::RESTART_LEVEL);
            break;
        case SceneId::gacha:
            Messenger::Broadcast(GameEvent::START_GACHA, true);
            break;
        case SceneId::item_scissors:
            Messenger::Broadcast(GameEvent::USE_ITEM, kItemScissors, true);
            break;
        case SceneId::item_ped:
            Messenger::Broadcast(GameEvent::USE_ITEM, kItemPed, true);
            break;
        case SceneId::item_undo:
            Messenger::Broadcast(GameEvent::USE_ITEM, kItemUndo, true);
            break;
    }
}

void AdMgr::ShowInterstitial(InterSceneId scene) {
    // isRemoveAds gates interstitials, full-screen videos, banners and native ads; rewarded videos
    // look at isRemoveAllAds instead.
    if (GameDefine::NOAD_MODE || isRemoveAds) return;
    AdsManager::ShowInterstitial(GetInterid(scene));
}

void AdMgr::ShowFullScreenVideo(InterSceneId scene) {
    if (GameDefine::NOAD_MODE || isRemoveAds) return;
    AdsManager::ShowFullScreenVideo(GetInterid(scene));
}

void AdMgr::ShowBanner() {
    if (GameDefine::NOAD_MODE || isRemoveAds || isNoBanner) return;
    // Moves the timer out of its negative off state, which starts the repeats in Update. A refused
    // request returns earlier and leaves it as it was.
    bannerTimer = 0;
    AdsManager::ShowBanner(std::string(kBannerScene), BannerPos::Bottom);
}

void AdMgr::HideBanner() {
    AdsManager::HideBanner();
}

void AdMgr::ShowNative(const std::string& id) {
    if (GameDefine::NOAD_MODE || isRemoveAds) return;
    const glm::vec2 screen = ScreenPixels();
    // On a 1080 x 1920 screen the card is 820 x 576 at (129, 614). The add-step card keeps the x
    // and width but gets y 1420 and height 384.
    const int width = static_cast<int>(std::floor(screen.x * kNativeWidth));
    int height = static_cast<int>(std::floor(screen.y * kNativeHeight));
    const int x = static_cast<int>(std::floor(screen.x * kNativeX));
    int y = static_cast<int>(std::floor(screen.y * kNativeY));
    if (id == kNativeAddStep) {
        y = static_cast<int>(std::floor(screen.y * kAddStepNativeY));
        height = static_cast<int>(std::floor(screen.y * kAddStepNativeHeight));
    }
    AdsManager::ShowNativeAd(id, x, y, width, height);
}

void AdMgr::ShowNative(const std::string& id, int width, int height, int x, int y) {
    if (GameDefine::NOAD_MODE || isRemoveAds) return;
    // The facade takes the position before the size, the reverse of this method's own order.
    AdsManager::ShowNativeAd(id, x, y, width, height);
}

void AdMgr::HideNative() {
    AdsManager::HideNativeAd();
}

void AdMgr::SetHangup(bool hangup) {
    isHangup = hangup;
    // Starts the count afresh, so idle seconds gathered before the switch do not count after it.
    holdonTimer = 0;
}

void AdMgr::Update() {
    const float step = marrow::Time::deltaTime();
    if (bannerTimer >= 0) {
        bannerTimer += step;
        if (bannerTimer >= kBannerInterval) {
            // Reset before the broadcast because ShowBanner leaves the timer alone when a gate
            // refuses. Without this line a refused request would be repeated every frame instead
            // of 30 s later.
            bannerTimer = 0;
            Messenger::Broadcast(GameEvent::SHOW_BANNER);
        }
    }
    // Comes after the banner part, so turning off the idle check does not stop the banner timer.
    if (!isHangup) return;
    holdonTimer += step;
    // Tested before the limit, so a press in the very frame that reaches 60 s still cancels the
    // interstitial.
    if (marrow::Engine::Current().input().pointerPressed) {
        holdonTimer = 0;
    } else if (holdonTimer >= kHangupSeconds) {
        holdonTimer = 0;
        Messenger::Broadcast(GameEvent::SHOW_INTERSTITIAL, InterSceneId::hangup);
    }
}

}  // namespace Morvane
