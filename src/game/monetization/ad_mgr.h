// The ad policy. Pages never talk to the ad facade: they broadcast requests on the event bus and
// AdMgr decides whether an ad is shown at all (build constants, the two remove-ads flags), which
// scene string the facade gets and, when a rewarded video has been watched, what the player gets.
//
// A page that offers a rewarded video enables its button only while HasVideo() is true, reports
// the offer with AnalyticsUtil::OnRewardVideoBtnShow, and on a tap broadcasts "ShowVideo" with the
// scene and its payload (RequestVideo does that). The reward comes through the bus, a UI message
// or the record (table in ad_mgr.cpp); a video closed early grants nothing and leaves no trace.
// Only the last requested scene is pending: one completion grants that scene's reward, once.
//
// Two timers run each frame on scaled game time: the banner is asked for again every 30 s once a
// first banner request has passed the gates, and 60 s without a press asks for the "hangup"
// interstitial.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class RecordMgr;
class UIMgr;

class AdMgr : public Singleton<AdMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.AdMgr";

    // The rewarded-video scenes; the scene string sent to the ad facade is the name.
    enum class SceneId : std::int32_t {
        none = 0,
        settle_triple = 1,  // payload: the bonus-wheel multiplier
        gift_box = 2,
        free_gold = 3,
        add_step = 4,
        jump_level = 5,
        play_challenge = 6,  // payload: the challenge level number, from 1
        challenge_double = 7,
        challenge_free_gold = 8,
        refresh = 9,
        gacha = 10,
        item_scissors = 11,
        item_ped = 12,
        item_undo = 13,
    };
    static constexpr int kSceneCount = 14;
    // The interstitial and full-screen video scenes.
    enum class InterSceneId : std::int32_t {
        none = 0,
        fail_retry = 1,
        settleReward = 2,
        challengeReward = 3,
        hangup = 4
    };

    static constexpr float kBannerInterval = 30;     // seconds of game time between banner requests
    static constexpr float kHangupSeconds = 60;      // seconds of game time without a press
    static constexpr float kDefaultFreeGoldCd = 60;  // seconds of real time, when the remote "time" is 0
    static constexpr int kAddSteps = 3;              // steps of the add_step reward
    static constexpr std::string_view kBannerScene = "main";
    static constexpr std::string_view kNativeAddStep = "addstep";
    // The native ad's rectangle as fractions of the screen (pixels, top-left origin).
    static constexpr float kNativeWidth = 0.76f, kNativeHeight = 0.3f, kNativeX = 0.12f, kNativeY = 0.32f;
    static constexpr float kAddStepNativeY = 0.74f, kAddStepNativeHeight = 0.2f;

    // The scene's name ("settle_triple"); "none" for scenes out of range.
    static std::string_view SceneName(SceneId sid);
    // Broadcasts "ShowVideo" with the scene and its payload: what a page's video button does.
    static void RequestVideo(SceneId sid, std::optional<int> param = std::nullopt);

    // Whether a rewarded-video button may be enabled.
    bool HasVideo();
    // Whether the free-gold video is cooling down.
    bool IsInCd(SceneId sid);

    // Bus handlers.
    void ShowVideo(SceneId sid, std::optional<int> param);
    void OnVideo();
    void ShowInterstitial(InterSceneId sid);
    void ShowFullScreenVideo(InterSceneId sid);
    void ShowBanner();
    void HideBanner();
    void ShowNative(const std::string& id);
    // An explicit rectangle in pixels: size first, position (top-left corner) last.
    void ShowNative(const std::string& id, int width, int height, int x, int y);
    void HideNative();
    void SetHangup(bool hangup);

    std::string GetVid(SceneId sid) const;
    std::string GetInterid(InterSceneId sid) const;

    SceneId sid = SceneId::none;
    std::map<SceneId, std::string> vids;       // per-scene overrides of the scene string; empty
    std::map<SceneId, std::string> vidsTopOn;  // the mediation's scene strings; empty, nothing reads it
    std::map<InterSceneId, std::string> interIds;
    std::map<SceneId, std::optional<int>> values;
    std::map<SceneId, float> lastShowTimes;  // real time since start of each scene's last reward
    float holdonTimer = 0;
    float bannerTimer = -1;  // below 0: off
    bool isNoBanner = false;
    bool isHangup = true;
    bool isRemoveAds = false;
    bool isRemoveAllAds = false;

protected:
    void Awake() override;
    void Update() override;
    // Unregisters its handlers and replaces the base's handling: a later access finds or makes a
    // manager again.
    void OnDestroy() override;

private:
    void SetValue(SceneId scene, std::optional<int> param);
    void SetLastShowTime(SceneId scene);
    void GrantReward();
    void AddGold(std::int64_t gold, const char* message);
    void SendUi(const char* message, std::string argument);
    void SendUi(const char* message);

    marrow::Ref<UIMgr> _uimgr;
    marrow::Ref<RecordMgr> _recordMgr;
};

}  // namespace Morvane
