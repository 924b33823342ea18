/*
 * Simulates ads on a canvas of its own, so that ad flows can run without an SDK. Init builds the
 * canvas from its template and keeps its controller; show and hide requests are logged and then
 * forwarded to that controller if there is one. A rewarded video takes two steps: ShowRewardVideo
 * parks the id and callback in video_, and the later OnRewardVideoWatched message settles them.
 */
#include "game/monetization/ads_dummy_handler.h"

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/core/random_util.h"
#include "game/monetization/ads_dummy_controller.h"
#include "game/platform/android_handler.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {
// Ready with probability one half: a draw from {0, 1}.
bool HalfReady() {
    return RandomUtil::RandomInt(0, 1) == 1;
}
}  // namespace

void AdsDummyHandler::Describe(marrow::Describer<AdsDummyHandler>& d) {
    // The text is the name a sender uses to reach the method, so it has to change together with
    // the sender's.
    d.Message("OnRewardVideoWatched", &AdsDummyHandler::OnRewardVideoWatched);
}

void AdsDummyHandler::Init(const AppConfigs&) {
    marrow::Registry::Add<AdsDummyController>();
    marrow::Engine& engine = marrow::Engine::Current();
    marrow::Object& canvas = engine.Instantiate(kCanvasTemplate);
    canvas.SetName("AdsDummyCanvas");
    // controller_ is fetched once only, so the canvas has to outlive scene loads for later
    // requests to reach it.
    engine.KeepAcrossLoads(canvas);
    controller_ = canvas.Get<AdsDummyController>();
    // A missing controller is reported here and not treated as fatal: later requests still write
    // their log lines but display nothing.
    if (!controller_) marrow::LogError("AdsDummyHandler: {} has no AdsDummyController", kCanvasTemplate);
}

void AdsDummyHandler::ShowBanner(const std::string& sceneId, BannerPos bannerPos) {
    marrow::LogInfo("ShowBanner {} {}", sceneId, BannerPosName(bannerPos));
    if (controller_) controller_->ShowBanner(bannerPos);
}

void AdsDummyHandler::HideBanner() {
    marrow::LogInfo("HideBanner");
    if (controller_) controller_->HideBanner();
}

bool AdsDummyHandler::IsInterstitialReady() {
    // Drawn once into a local, so the logged and returned answers agree. The next query draws
    // again and may differ.
    const bool ready = HalfReady();
    marrow::LogInfo("IsInterstitialReady {}", FlagText(ready));
    return ready;
}

void AdsDummyHandler::ShowInterstitial(const std::string& sceneId) {
    marrow::LogInfo("ShowInterstitial {}", sceneId);
    if (controller_) controller_->ShowInterstitial();
}

bool AdsDummyHandler::IsFullScreenVideoReady() {
    const bool ready = HalfReady();
    marrow::LogInfo("IsFullScreenVideoReady {}", FlagText(ready));
    return ready;
}

void AdsDummyHandler::ShowFullScreenVideo(const std::string& sceneId) {
    marrow::LogInfo("ShowFullScreenVideo {}", sceneId);
    // Full-screen videos share the interstitial's display; only the log line tells them apart.
    if (controller_) controller_->ShowInterstitial();
}

void AdsDummyHandler::ShowRewardVideo(const std::string& id, RewardedVideoCallback callback) {
    marrow::LogInfo("ShowRewardVideo {}", id);
    // Stored before the display starts, so the callback is in place whenever the watched message
    // arrives.
    video_.Keep(id, std::move(callback));
    if (controller_) controller_->ShowRewardedVideo();
}

bool AdsDummyHandler::IsNativeAdReady() {
    const bool ready = HalfReady();
    marrow::LogInfo("IsNativeAdReady {}", FlagText(ready));
    return ready;
}

void AdsDummyHandler::ShowNativeAd(const std::string& id, int x, int y, int width, int height) {
    marrow::LogInfo("ShowNativeAd {}", id);
    if (controller_) controller_->ShowNativeAd(x, y, width, height);
}

void AdsDummyHandler::HideNativeAd() {
    marrow::LogInfo("HideNativeAd");
    if (controller_) controller_->CloseNativeAd();
}

void AdsDummyHandler::OnRewardVideoWatched() {
    marrow::LogInfo("OnRewardVideoWatched");
    video_.Watched();
}

}  // namespace Morvane::Tools
