/*
 * Drives ads through static calls on the host activity and asks for loads ahead of time. Init
 * requests one load of each preloaded kind, readiness queries ask the host for its present state,
 * and show calls hand over the scene or video id. Rewarded videos add a return path:
 * ShowRewardVideo fills video_, and the host's message later settles it through
 * OnRewardVideoWatched.
 */
#include "game/monetization/ads_ondri_handler.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
// Short name for the Java class that receives the static calls below.
constexpr std::string_view A = AdsOndriHandler::kActivity;
}  // namespace

void AdsOndriHandler::Describe(marrow::Describer<AdsOndriHandler>& d) {
    // Binds the host's message text to the method; both sides have to use the same spelling.
    d.Message("OnRewardVideoWatched", &AdsOndriHandler::OnRewardVideoWatched);
}

void AdsOndriHandler::Init(const AppConfigs&) {
    marrow::LogInfo("AdsOndriHandler Init");
    // Requested at startup so that loading can begin before the first readiness query. Banners
    // have no load step and are requested only when shown.
    LoadInterstitial();
    LoadRewardVideo();
    LoadFullScreenVideo();
    LoadNativeAd();
}

void AdsOndriHandler::LoadInterstitial() {
    Java().CallStatic(A, "LoadInterstitial");
}
void AdsOndriHandler::LoadRewardVideo() {
    Java().CallStatic(A, "LoadRewardVideo");
}
void AdsOndriHandler::LoadFullScreenVideo() {
    Java().CallStatic(A, "LoadFullScreenVideo");
}
void AdsOndriHandler::LoadNativeAd() {
    marrow::LogInfo("AdsOndriHandler LoadNativeAd");
    Java().CallStatic(A, "LoadNativeAd");
}
bool AdsOndriHandler::IsRewardVideoSwitchON() {
    // Read from the host on each call and not cached, so a change of the switch takes effect at
    // the next readiness query.
    return Java().CallStatic<bool>(A, "IsRewardVideoSwitchON");
}

void AdsOndriHandler::ShowBanner(const std::string& sceneId, BannerPos bannerPos) {
    marrow::LogInfo("AdsOndriHandler ShowBanner{} {}", sceneId, BannerPosName(bannerPos));
    Java().CallStatic(A, "ShowBanner", sceneId, BannerPosName(bannerPos));
}

void AdsOndriHandler::HideBanner() {
    marrow::LogInfo("AdsOndriHandler HideBanner");
    Java().CallStatic(A, "HideBanner");
}

bool AdsOndriHandler::IsInterstitialReady() {
    marrow::LogInfo("AdsOndriHandler IsInterstitialReady");
    return Java().CallStatic<bool>(A, "IsInterstitialReady");
}

void AdsOndriHandler::ShowInterstitial(const std::string& sceneId) {
    marrow::LogInfo("AdsOndriHandler ShowInterstitial {}", sceneId);
    Java().CallStatic(A, "ShowInterstitial", sceneId);
}

bool AdsOndriHandler::IsFullScreenVideoReady() {
    marrow::LogInfo("AdsOndriHandler IsFullScreenVideoReady");
    return Java().CallStatic<bool>(A, "IsFullScreenVideoReady");
}

void AdsOndriHandler::ShowFullScreenVideo(const std::string& sceneId) {
    marrow::LogInfo("AdsOndriHandler ShowFullScreenVideo {}", sceneId);
    Java().CallStatic(A, "ShowFullScreenVideo", sceneId);
}

bool AdsOndriHandler::IsRewardVideoReady() {
    marrow::LogInfo("AdsOndriHandler IsRewardVideoReady");
    // Readiness is read before the reload is requested, so the answer describes the state before
    // that request. For example, with no video ready and the switch on, this asks for a load and
    // still returns false; a later query may return true. Callers that poll send a load request on
    // each poll while the switch is on.
    const bool ready = Java().CallStatic<bool>(A, "IsRewardVideoReady");
    if (IsRewardVideoSwitchON()) LoadRewardVideo();
    return ready;
}

void AdsOndriHandler::ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) {
    marrow::LogInfo("AdsOndriHandler ShowRewardVideo {}", id);
    // Keeps the id and callback before the host starts the video, because the watched message
    // relies on the slot already being filled.
    video_.Keep(id, std::move(callback));
    Java().CallStatic(A, "ShowRewardVideo", id);
}

bool AdsOndriHandler::IsNativeAdReady() {
    marrow::LogInfo("AdsOndriHandler IsNativeAdReady");
    return Java().CallStatic<bool>(A, "IsNativeAdReady");
}

void AdsOndriHandler::ShowNativeAd(const std::string& id, int x, int y, int width, int height) {
    marrow::LogInfo("AdsOndriHandler ShowNativeAd");
    // The coordinates and size are forwarded as given; no scaling or range check happens on this
    // side.
    Java().CallStatic(A, "ShowNativeAd", id, x, y, width, height);
}

void AdsOndriHandler::HideNativeAd() {
    marrow::LogInfo("AdsOndriHandler HideNativeAd");
    Java().CallStatic(A, "HideNativeAd");
}

void AdsOndriHandler::OnRewardVideoWatched() {
    marrow::LogInfo("OnRewardVideoWatched");
    // The host's message names no video, so the slot decides which callback is meant.
    video_.Watched();
}

}  // namespace Morvane::Tools
