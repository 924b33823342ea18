// A confirmation pane that shows the typed name and ID number unmasked before they are sent. It has
// no pane id, so nothing shows it; it is kept for a flow that asks before sending. Its labels are
// personal texts in any template that gives it some.
#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane {
class AudioMgr;
class UIMgr;
class RecordMgr;
}  // namespace Morvane

namespace Morvane::UI {

class RealNameConfirm : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameConfirm";
    static void Describe(marrow::Describer<RealNameConfirm>& d);

    marrow::Ref<marrow::Button> btnOk, btnNo;
    marrow::Ref<marrow::Label> textName, textID;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    float time = 0;

    void ResetInfo();
    void OnBtnOk();  // send for certification
    void OnBtnNo();  // back to the registration pane

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
