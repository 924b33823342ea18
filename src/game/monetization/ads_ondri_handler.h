// The ad handler of the Android build: each operation is a static call on the host activity
// com.morvane.ads_api.MainActivity, which wraps the ad mediation SDK. The host sends one message
// back, "OnRewardVideoWatched" to the object "AdsOndriHandler", when it counts a rewarded video as
// watched; a video closed early sends nothing and so grants nothing.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/ads_handler.h"

namespace Morvane::Tools {

class AdsOndriHandler : public AdsHandler<AdsOndriHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AdsOndriHandler";
    static constexpr std::string_view kActivity = "com.morvane.ads_api.MainActivity";
    static void Describe(marrow::Describer<AdsOndriHandler>& d);

    void Init(const AppConfigs& appConfigs) override;
    void ShowBanner(const std::string& sceneId, BannerPos bannerPos) override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& sceneId) override;
    bool IsFullScreenVideoReady() override;
    void ShowFullScreenVideo(const std::string& sceneId) override;
    // Also asks "IsRewardVideoSwitchON" and, when it is on, has the host load another video.
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(const std::string& id, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    // Host message.
    void OnRewardVideoWatched();

    void LoadInterstitial();
    void LoadRewardVideo();
    void LoadFullScreenVideo();
    void LoadNativeAd();
    bool IsRewardVideoSwitchON();
};

}  // namespace Morvane::Tools
