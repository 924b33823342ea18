// The information pane: the registration on record, masked, with the age. Opening it loads the
// record into RealNameMgr (which recomputes the age and adult flag; see there).
//
// Canvas to connect: the labels textName, textID and textAge show nameShown, idShown and ageShown.
#pragma once

#include <string>

#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class RealNameInfo : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameInfo";
    static void Describe(marrow::Describer<RealNameInfo>& d);

    std::string nameShown, idShown, ageShown;
    float time = 0;

    void ResetInfo();
    void OnBtnOk();  // register anew
    void OnBtnNo();  // back to the game

protected:
    void Awake() override {}
};

}  // namespace Morvane::UI
