// The ad handler of a Google Play build: static calls on the host activity com.morvane.MainActivity;
// the host sends "OnRewardVideoWatched" to the object "AdsGooglePlayHandler". Nothing is preloaded,
// full-screen videos always count as ready, and a readiness query asks for no reload.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/ads_handler.h"

namespace Morvane::Tools {

class AdsGooglePlayHandler : public AdsHandler<AdsGooglePlayHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AdsGooglePlayHandler";
    static constexpr std::string_view kActivity = "com.morvane.MainActivity";
    static void Describe(marrow::Describer<AdsGooglePlayHandler>& d);

    void Init(const AppConfigs& appConfigs) override;
    void ShowBanner(const std::string& sceneId, BannerPos bannerPos) override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& sceneId) override;
    bool IsFullScreenVideoReady() override { return true; }
    void ShowFullScreenVideo(const std::string& sceneId) override;
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(const std::string& id, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    void OnRewardVideoWatched();
    bool CanDisplayRewardVideo() const { return true; }
};

}  // namespace Morvane::Tools
