// What the success and failure panes share where the template gives them a component of their
// own: their OK button leaves through the page manager to the splash page.
#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane {
class AudioMgr;
class UIMgr;
class RecordMgr;
}  // namespace Morvane

namespace Morvane::UI {

class RealNameResultPane : public UIBasePage {
public:
    static void Describe(marrow::Describer<RealNameResultPane>& d);

    marrow::Ref<marrow::Button> btnOk;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    float time = 0;

    void OnOpen() override {}
    // Closes this page through the page manager and opens the splash page as a window.
    void OnBtnOk();

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
