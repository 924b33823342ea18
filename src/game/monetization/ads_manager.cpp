/*
 * Routes ad calls to one handler held in a static slot. Init fills the slot by platform and starts
 * the handler, while Install fills it directly without starting it. Each later call looks the
 * handler up again through H, so it sees a replacement or a reset at once.
 */
#include "game/monetization/ads_manager.h"

#include "game/core/statics.h"
#include "game/monetization/ads_dummy_handler.h"
#include "game/monetization/ads_google_play_handler.h"
#include "game/monetization/ads_ondri_handler.h"
#include "game/platform/app_manager.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {

HeldHandler<IAdsHandler>& Held() {
    // The initializer runs once, on first use, so the reset hook is registered a single time. The
    // hook restores HideAds as well, since that flag is static and would otherwise carry over into
    // the next run.
    static HeldHandler<IAdsHandler>* held = [] {
        static HeldHandler<IAdsHandler> stored;
        GameStatics::AtReset([] {
            stored.Reset();
            AdsManager::HideAds = false;
        });
        return &stored;
    }();
    return *held;
}

// Null before a handler is set and after a reset, which is why the forwards test it first.
IAdsHandler* H() {
    return Held().get();
}

}  // namespace

void AdsManager::Install(marrow::Component* owner, IAdsHandler* handler) {
    // Owner and handler are one object seen two ways: the component tells how long it lives, the
    // interface takes the calls.
    Held().Set(owner, handler);
}

IAdsHandler* AdsManager::adsHandler() {
    return H();
}

// Sets the slot by platform choice, so an Install meant to replace that handler has to come after
// this call. The final line needs the switch to have filled the slot, so a new platform choice
// needs its own case.
void AdsManager::Init(const AppConfigs& appConfigs) {
    switch (AppManager::platformChoice()) {
        case PlatformChoice::Android:
            Held().Set(AdsOndriHandler::Instance());
            break;
        case PlatformChoice::GooglePlay:
            Held().Set(AdsGooglePlayHandler::Instance());
            break;
        case PlatformChoice::Desktop:
            Held().Set(AdsDummyHandler::Instance());
            break;
    }
    H()->Init(appConfigs);
}

void AdsManager::ShowBanner(const std::string& sceneId, BannerPos bannerPos) {
    if (HideAds || sceneId.empty() || !H()) return;
    H()->ShowBanner(sceneId, bannerPos);
}

void AdsManager::HideBanner() {
    if (H()) H()->HideBanner();
}

bool AdsManager::IsInterstitialReady() {
    // HideAds plays no part in readiness: with the flag set this can answer true while
    // ShowInterstitial still drops the request.
    return H() && H()->IsInterstitialReady();
}

void AdsManager::ShowInterstitial(const std::string& sceneId) {
    if (HideAds || sceneId.empty() || !H()) return;
    H()->ShowInterstitial(sceneId);
}

bool AdsManager::IsFullScreenVideoReady() {
    return H() && H()->IsFullScreenVideoReady();
}

void AdsManager::ShowFullScreenVideo(const std::string& sceneId) {
    if (HideAds || sceneId.empty() || !H()) return;
    H()->ShowFullScreenVideo(sceneId);
}

bool AdsManager::IsRewardVideoReady() {
    return H() && H()->IsRewardVideoReady();
}

void AdsManager::ShowRewardVideo(const std::string& sceneId, RewardedVideoCallback rewardedVideoCallback) {
    // A dropped request also discards the callback without running it, so the caller hears nothing
    // back.
    if (sceneId.empty() || !H()) return;
    H()->ShowRewardVideo(sceneId, std::move(rewardedVideoCallback));
}

void AdsManager::ShowNativeAd(const std::string& sceneId, int x, int y, int width, int height) {
    if (HideAds || sceneId.empty() || !H()) return;
    H()->ShowNativeAd(sceneId, x, y, width, height);
}

void AdsManager::HideNativeAd() {
    if (H()) H()->HideNativeAd();
}

}  // namespace Morvane::Tools
