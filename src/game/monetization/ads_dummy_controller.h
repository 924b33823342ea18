// The desktop's ad simulation: a canvas of its own ("AdsDummyCanvas", above every page) with a
// banner strip, an interstitial panel, a rewarded-video panel and a native-ad card, each a tidy
// panel that says it is a simulated ad. The two full-screen panels lie on a backdrop that takes
// every press meant for the pages and the board beneath.
//
// The video panel's get-reward button grants the reward (the handler's watched message) as soon
// as the panel shows; its close button grants nothing.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "game/monetization/banner_pos.h"

namespace marrow {
class Button;
class Canvas;
class RectTransform;
class Object;
}  // namespace marrow

namespace Morvane::Tools {

class AdsDummyController : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AdsDummyController";
    static void Describe(marrow::Describer<AdsDummyController>& d);

    void ShowBanner(BannerPos pos);
    void HideBanner();
    void SetBannerPosition(BannerPos bannerPos);
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo();
    // Pixels from the screen's top-left corner; placed in canvas units.
    void ShowNativeAd(int x, int y, int width, int height);
    void CloseNativeAd();

    void OnCloseInter() { CloseInterstitial(); }
    void OnCloseReward() { CloseRewardedVideo(); }
    void OnCloseNativeAd() { CloseNativeAd(); }
    void GetVideoReward();
    void OnVideoWatched();

    marrow::Ref<marrow::Object> bannerObject;
    marrow::Ref<marrow::Object> interstitialObject;
    marrow::Ref<marrow::Object> rewardedVideoObject;
    marrow::Ref<marrow::Object> nativeContainer;
    marrow::Ref<marrow::Object> nativeObject;
    marrow::Ref<marrow::Button> closeInterstitial;
    marrow::Ref<marrow::Button> closeRewardedVideo;
    marrow::Ref<marrow::Button> closeNativeAd;
    marrow::Ref<marrow::Button> getVideoReward;
    marrow::Ref<marrow::RectTransform> bannerRectTransform;
    marrow::Ref<marrow::RectTransform> nativeRectTransform;
    marrow::Ref<marrow::Canvas> canvas;

protected:
    void Awake() override;
};

}  // namespace Morvane::Tools
