// The age-rating notice, opened as a dialog by the splash page's age button. It pauses the game
// while it is shown (which also holds the splash page's timer) and restores the time scale when it
// closes.
#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/type_info.h"
#include "game/core/audio_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class AgeTip : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.AgeTip";
    static void Describe(marrow::Describer<AgeTip>& d);

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    marrow::Ref<marrow::Button> btnClose;  // the child "bg/btnClose" when the template leaves it unset
    marrow::Ref<marrow::Label> textDesc;
    std::string descText;  // what textDesc shows

    // The notice: its terms in this order, with blank lines or line breaks between them.
    static std::string ComposeText();

    void OnOpen() override;
    void OnBtnClose();

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
