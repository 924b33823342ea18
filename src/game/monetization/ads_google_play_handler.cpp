/*
 * Passes ad requests to the host activity as static Java calls, with readiness answers coming
 * straight back as booleans. A rewarded video is the one request with a later reply: its id and
 * callback wait in video_ until the host's message arrives at OnRewardVideoWatched. Init has
 * nothing to prepare and only logs.
 */
#include "game/monetization/ads_google_play_handler.h"

#include "engine/java/java_bridge.h"
#include "engine/scene/log.h"
#include "game/platform/android_handler.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
// Asks for the current bridge at each use, so no reference to it is stored between calls.
marrow::JavaBridge& Java() {
    return marrow::JavaBridge::Current();
}
constexpr std::string_view A = AdsGooglePlayHandler::kActivity;
}  // namespace

void AdsGooglePlayHandler::Describe(marrow::Describer<AdsGooglePlayHandler>& d) {
    // The host addresses the method by this text; renaming the C++ method alone does not change
    // the message.
    d.Message("OnRewardVideoWatched", &AdsGooglePlayHandler::OnRewardVideoWatched);
}

void AdsGooglePlayHandler::Init(const AppConfigs&) {
    marrow::LogInfo("AdsGooglePlayHandler Init");
}

void AdsGooglePlayHandler::ShowBanner(const std::string& sceneId, BannerPos bannerPos) {
    marrow::LogInfo("AdsGooglePlayHandler ShowBanner{} {}", sceneId, BannerPosName(bannerPos));
    // The position crosses to Java as its name, not as an enum number, so a change in
    // BannerPosName changes what the host receives.
    Java().CallStatic(A, "ShowBanner", sceneId, BannerPosName(bannerPos));
}

void AdsGooglePlayHandler::HideBanner() {
    marrow::LogInfo("AdsGooglePlayHandler HideBanner");
    Java().CallStatic(A, "HideBanner");
}

bool AdsGooglePlayHandler::IsInterstitialReady() {
    marrow::LogInfo("AdsGooglePlayHandler IsInterstitialReady");
    return Java().CallStatic<bool>(A, "IsInterstitialReady");
}

void AdsGooglePlayHandler::ShowInterstitial(const std::string& sceneId) {
    marrow::LogInfo("AdsGooglePlayHandler ShowInterstitial {}", sceneId);
    Java().CallStatic(A, "ShowInterstitial", sceneId);
}

void AdsGooglePlayHandler::ShowFullScreenVideo(const std::string& sceneId) {
    marrow::LogInfo("AdsGooglePlayHandler ShowFullScreenVideo {}", sceneId);
    Java().CallStatic(A, "ShowFullScreenVideo", sceneId);
}

bool AdsGooglePlayHandler::IsRewardVideoReady() {
    // Queried before logging, unlike the other readiness calls here, so that the line can include
    // the answer.
    const bool ready = Java().CallStatic<bool>(A, "IsRewardVideoReady");
    marrow::LogInfo("AdsGooglePlayHandler IsRewardVideoReady {}", FlagText(ready));
    return ready;
}

void AdsGooglePlayHandler::ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) {
    marrow::LogInfo("AdsGooglePlayHandler ShowRewardVideo {}", id);
    // The slot is filled before the host is called; in the other order a prompt watched message
    // could find no callback for this video.
    video_.Keep(id, std::move(callback));
    Java().CallStatic(A, "ShowRewardVideo", id);
}

bool AdsGooglePlayHandler::IsNativeAdReady() {
    marrow::LogInfo("AdsGooglePlayHandler IsNativeAdReady");
    return Java().CallStatic<bool>(A, "IsNativeAdReady");
}

void AdsGooglePlayHandler::ShowNativeAd(const std::string& id, int x, int y, int width, int height) {
    marrow::LogInfo("AdsGooglePlayHandler ShowNativeAd");
    // Position and size go through unchanged, in the order x, y, width, height, which the Java
    // method has to match.
    Java().CallStatic(A, "ShowNativeAd", id, x, y, width, height);
}

void AdsGooglePlayHandler::HideNativeAd() {
    marrow::LogInfo("AdsGooglePlayHandler HideNativeAd");
    Java().CallStatic(A, "HideNativeAd");
}

void AdsGooglePlayHandler::OnRewardVideoWatched() {
    marrow::LogInfo("OnRewardVideoWatched");
    // The message carries no id, so the reward goes to whatever video_ holds at this moment.
    video_.Watched();
}

}  // namespace Morvane::Tools
