// A confirmation pane that shows the typed name and ID number unmasked before they are sent. It has
// no pane id, so nothing shows it; it is kept for a flow that asks before sending.
//
// Canvas to connect: the labels textName and textID show nameShown and idShown.
#pragma once

#include <string>

#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class RealNameConfirm : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameConfirm";
    static void Describe(marrow::Describer<RealNameConfirm>& d);

    std::string nameShown, idShown;
    float time = 0;

    void ResetInfo();
    void OnBtnOk();  // send for certification
    void OnBtnNo();  // back to the registration pane

protected:
    void Awake() override {}
};

}  // namespace Morvane::UI
