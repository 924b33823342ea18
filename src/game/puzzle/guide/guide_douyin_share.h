// A pane that points at the screen-sharing button; a tap on it closes the running
// tutorial. Nothing shows it in this build, which has no sharing.
#pragma once

#include "game/puzzle/guide/guide_close_pane.h"

namespace Morvane::UI {

class GuideDouyinShare : public GuideClosePane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideDouyinShare";
    static void Describe(marrow::Describer<GuideDouyinShare>& d) { d.Inherit<GuideClosePane>(); }
};

}  // namespace Morvane::UI
