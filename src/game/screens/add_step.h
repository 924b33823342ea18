// Out of steps, with a video to be had: a video buys three more steps; the give-up button shows
// when the ring has drained (3.5 s) and leads to the failure dialog. A native ad sits under the
// buttons.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

// The native ad's rectangle in screen pixels, from the top-left corner.
struct NativeRect {
    int width = 0, height = 0, x = 0, y = 0;
    bool shortScreen = false;
};

class AddStep : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.AddStep";
    static void Describe(marrow::Describer<AddStep>& d);
    static constexpr float kShortScreenRatio = 1.7915279f;  // height / width at or below: short
    static constexpr float kGapBelowButton = 80;            // px between give-up button and the ad

    marrow::Ref<marrow::Button> btnOk;
    marrow::Ref<marrow::Button> btnAd;
    marrow::Ref<marrow::Image> imageFill;
    bool hasVideo = false;
    float fillAnimTime = 3.5f;  // s until the give-up button shows
    double fillAnimStartTime = 0;

    void OnOpen() override;
    void OnClose() override;
    // y: the give-up button's height above the screen's bottom edge, in pixels.
    static NativeRect NativeRectFor(float w, float h, float y);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowNative();

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    bool giveUpShown_ = false;
};

}  // namespace Morvane::UI
