// The failure pane's own component (where the template attaches one).
#pragma once

#include "game/platform/real_name/real_name_result_pane.h"

namespace Morvane::UI {

class RealNameRegisterFail : public RealNameResultPane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.RealNameRegisterFail";
    static void Describe(marrow::Describer<RealNameRegisterFail>& d) { d.Inherit<RealNameResultPane>(); }
};

}  // namespace Morvane::UI
