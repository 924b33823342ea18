// A pane that points at the screen-recording button; a tap on it closes the running
// tutorial. Nothing shows it in this build, which has no recording.
#pragma once

#include <string>

#include "game/puzzle/guide/guide_close_pane.h"

namespace Morvane::UI {

class GuideDouyinRecord : public GuideClosePane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideDouyinRecord";
    static void Describe(marrow::Describer<GuideDouyinRecord>& d) { d.Inherit<GuideClosePane>(); }

    std::string guideIdStr = "douyinRecord";
};

}  // namespace Morvane::UI
