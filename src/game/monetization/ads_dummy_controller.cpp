/*
 * Simulates ads by switching panels on and off. Awake hides the panels, looks up the transforms
 * and connects the buttons, so it has to run before anything is shown. Show calls place a panel
 * where needed and activate it; closing just hides it. The get-reward button is the one that also
 * reports a watched video to the handler. Missing panels or buttons are skipped.
 */
#include "game/monetization/ads_dummy_controller.h"

#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/monetization/ads_dummy_handler.h"

namespace Morvane::Tools {

void AdsDummyController::Describe(marrow::Describer<AdsDummyController>& d) {
    // The canvas and the two rect transforms are left out because Awake finds them itself.
    d.Field("bannerObject", &AdsDummyController::bannerObject)
        .Field("interstitialObject", &AdsDummyController::interstitialObject)
        .Field("rewardedVideoObject", &AdsDummyController::rewardedVideoObject)
        .Field("nativeContainer", &AdsDummyController::nativeContainer)
        .Field("nativeObject", &AdsDummyController::nativeObject)
        .Field("closeInterstitial", &AdsDummyController::closeInterstitial)
        .Field("closeRewardedVideo", &AdsDummyController::closeRewardedVideo)
        .Field("closeNativeAd", &AdsDummyController::closeNativeAd)
        .Field("getVideoReward", &AdsDummyController::getVideoReward);
}

void AdsDummyController::Awake() {
    if (object().parent() == nullptr) marrow::Engine::Current().KeepAcrossLoads(object());
    canvas = Get<marrow::Canvas>();
    // The native ad is hidden through its container; nativeObject inside the show and close calls
    // is used for placement alone.
    for (const auto& panel : {bannerObject, interstitialObject, rewardedVideoObject, nativeContainer}) {
        if (panel) panel->SetActive(false);
    }
    if (bannerObject) bannerRectTransform = bannerObject->Get<marrow::RectTransform>();
    if (nativeObject) nativeRectTransform = nativeObject->Get<marrow::RectTransform>();
    if (closeInterstitial) closeInterstitial->onClick.AddListener([this] { OnCloseInter(); });
    if (closeRewardedVideo) closeRewardedVideo->onClick.AddListener([this] { OnCloseReward(); });
    if (closeNativeAd) closeNativeAd->onClick.AddListener([this] { OnCloseNativeAd(); });
    if (getVideoReward) getVideoReward->onClick.AddListener([this] { GetVideoReward(); });
}

void AdsDummyController::ShowBanner(BannerPos pos) {
    SetBannerPosition(pos);
    if (bannerObject) bannerObject->SetActive(true);
}

void AdsDummyController::HideBanner() {
    if (bannerObject) bannerObject->SetActive(false);
}

void AdsDummyController::SetBannerPosition(BannerPos bannerPos) {
    if (!bannerRectTransform) return;
    float edge = 0;
    if (bannerPos == BannerPos::Top) {
        edge = 1;
    } else if (bannerPos != BannerPos::Bottom) {
        // Any other position leaves the strip where it was, and ShowBanner still activates it
        // there.
        return;
    }
    // Anchors and pivot share one edge, 1 for top and 0 for bottom, so a zero offset puts the
    // strip flush against it. The x anchors 0 and 1 stretch it with the parent's width.
    bannerRectTransform->pivot = {0.5f, edge};
    bannerRectTransform->anchorMin = {0, edge};
    bannerRectTransform->anchorMax = {1, edge};
    bannerRectTransform->anchoredPosition = {0, 0};
}

void AdsDummyController::ShowInterstitial() {
    if (interstitialObject) interstitialObject->SetActive(true);
}

void AdsDummyController::CloseInterstitial() {
    if (interstitialObject) interstitialObject->SetActive(false);
}

void AdsDummyController::ShowRewardedVideo() {
    if (rewardedVideoObject) rewardedVideoObject->SetActive(true);
}

void AdsDummyController::CloseRewardedVideo() {
    if (rewardedVideoObject) rewardedVideoObject->SetActive(false);
}

void AdsDummyController::ShowNativeAd(int x, int y, int width, int height) {
    // A missing canvas or a scale factor of 0 counts as 1, which avoids dividing by zero.
    const float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    if (nativeRectTransform) {
        // At scale 2, the pixel rectangle (129, 614, 820, 576) becomes position (64, -307) and
        // size 410 x 288, with fractions cut toward zero. The y is negated because input grows
        // downward and canvas y upward. This suits a card anchored and pivoted at its top-left
        // corner, which is not set here.
        nativeRectTransform->anchoredPosition = {std::trunc(static_cast<float>(x) / s),
                                                 std::trunc(static_cast<float>(-y) / s)};
        nativeRectTransform->sizeDelta = {std::trunc(static_cast<float>(width) / s),
                                          std::trunc(static_cast<float>(height) / s)};
    }
    if (nativeContainer) nativeContainer->SetActive(true);
}

void AdsDummyController::CloseNativeAd() {
    if (nativeContainer) nativeContainer->SetActive(false);
}

void AdsDummyController::GetVideoReward() {
    // Closed before the reward is reported: if the reward led to another video, closing afterwards
    // would hide the new panel.
    CloseRewardedVideo();
    OnVideoWatched();
}

void AdsDummyController::OnVideoWatched() {
    AdsDummyHandler::Instance()->OnRewardVideoWatched();
}

}  // namespace Morvane::Tools
