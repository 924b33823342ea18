// The information pane: the registration on record, masked, with the age. Opening it loads the
// record into RealNameMgr (which recomputes the age and adult flag; see there).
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

class RealNameInfo : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameInfo";
    static void Describe(marrow::Describer<RealNameInfo>& d);

    // The buttons are the children "btnOk" and "btnNo" when the template leaves them unset.
    marrow::Ref<marrow::Button> btnOk, btnNo;
    marrow::Ref<marrow::Label> textName, textID, textAge;
    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    float time = 0;

    void ResetInfo();
    void OnBtnOk();  // register anew
    void OnBtnNo();  // back to the game

protected:
    void Awake() override;
};

}  // namespace Morvane::UI
