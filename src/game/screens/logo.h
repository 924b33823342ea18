// The splash page: shown for 3.5 s at start-up, then it leads into the first level (on a first
// launch) or the map, and offers the age-rating notice meanwhile.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class Logo : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Logo";
    static void Describe(marrow::Describer<Logo>& d);
    // How long the splash shows (s, scaled game time).
    static constexpr float kShowTime = 3.5f;

    AudioMgr* audiomgr = nullptr;
    UIMgr* uimgr = nullptr;
    float timer = 0;
    marrow::Ref<marrow::Object> paneAndroid;
    marrow::Ref<marrow::Image> imageLogo;
    marrow::Ref<marrow::Image> imageLogoEn;
    marrow::Ref<marrow::Button> btnAgeTip;
    // While true the splash does not advance.
    bool stop = false;

    void OnOpen() override;
    // Lets a paused splash go on; nothing pauses it in this build.
    void OnBackToGame();

protected:
    void Awake() override;
    void Update() override;

private:
    void Close();
};

}  // namespace Morvane::UI
