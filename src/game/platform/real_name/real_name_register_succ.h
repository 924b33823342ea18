// The success pane's own component (where the template attaches one).
#pragma once

#include "game/platform/real_name/real_name_result_pane.h"

namespace Morvane::UI {

class RealNameRegisterSucc : public RealNameResultPane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameRegisterSucc";
    static void Describe(marrow::Describer<RealNameRegisterSucc>& d) { d.Inherit<RealNameResultPane>(); }
};

}  // namespace Morvane::UI
