// The failure dialog of a normal level: its only button restarts the level (with a full-screen
// video); a native ad is asked for 0.5 s after it opens.
#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class SettlementFail : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.SettlementFail";
    static void Describe(marrow::Describer<SettlementFail>& d);
    static constexpr float kNativeDelay = 0.5f;  // s

    marrow::Ref<marrow::Button> btnOk;

    void OnOpen() override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    marrow::Routine ShowNativeLater();
    void Retry();

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
};

}  // namespace Morvane::UI
