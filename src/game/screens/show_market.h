// The rate-us dialog: its confirm (or a tap anywhere on the dialog) opens the app's market page.
#pragma once

#include "engine/canvas/button.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class ShowMarket : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.ShowMarket";
    static void Describe(marrow::Describer<ShowMarket>& d);

    marrow::Ref<marrow::Button> btnClose;
    marrow::Ref<marrow::Button> btnOk;
    bool hasVideo = false;

    void OnOpen() override;

protected:
    void Awake() override;

private:
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
};

}  // namespace Morvane::UI
