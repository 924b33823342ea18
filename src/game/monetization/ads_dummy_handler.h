// The ad handler of the desktop: an on-screen simulation (AdsDummyController) stands in for the ad
// SDK. Rewarded videos are always ready, so every video button works at a computer; a reward
// arrives only through the simulation's get-reward button. The other kinds are ready half the time.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/ads_handler.h"

namespace Morvane::Tools {

class AdsDummyController;

class AdsDummyHandler : public AdsHandler<AdsDummyHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AdsDummyHandler";
    // The simulation canvas's template.
    static constexpr std::string_view kCanvasTemplate = "ui/AdsDummyCanvas.json";
    static void Describe(marrow::Describer<AdsDummyHandler>& d);

    void Init(const AppConfigs& appConfigs) override;
    void ShowBanner(const std::string& sceneId, BannerPos bannerPos) override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& sceneId) override;
    bool IsFullScreenVideoReady() override;
    void ShowFullScreenVideo(const std::string& sceneId) override;
    bool IsRewardVideoReady() override { return true; }
    void ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(const std::string& id, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    void OnRewardVideoWatched();

    AdsDummyController* adsDummyController() const { return controller_.get(); }

private:
    marrow::Ref<AdsDummyController> controller_;
};

}  // namespace Morvane::Tools
