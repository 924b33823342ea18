/*
 * Times a short overlay from Show onward by polling the real-time clock in Update, first running
 * the callback and then hiding.
 */
#include "game/monetization/ads_full_screen_video_tip_controller.h"

#include "engine/scene/engine.h"

namespace Morvane::Tools {

void AdsFullScreenVideoTipController::Awake() {
    if (object().parent() == nullptr) marrow::Engine::Current().KeepAcrossLoads(object());
    object().SetActive(false);
}

void AdsFullScreenVideoTipController::Show(std::function<void()> onFullScreenVideoTipShowed) {
    OnFullScreenVideoTipShowed = std::move(onFullScreenVideoTipShowed);
    openTime = marrow::Time::realtimeSinceStartup();
    object().SetActive(true);
}

void AdsFullScreenVideoTipController::Update() {
    const double shown = marrow::Time::realtimeSinceStartup() - openTime;
    if (shown > kCallbackAfter && OnFullScreenVideoTipShowed) {
        // The member is emptied before the call, so no later frame repeats it. If a slow frame
        // jumps from 1.1 s to 1.6 s, this Update runs the callback and then hides the overlay.
        auto callback = std::move(OnFullScreenVideoTipShowed);
        OnFullScreenVideoTipShowed = nullptr;
        callback();
    }
    if (shown > kHideAfter) object().SetActive(false);
}

}  // namespace Morvane::Tools
