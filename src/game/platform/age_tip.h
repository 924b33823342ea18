// The age-rating notice, opened as a dialog by the splash page's age button. It pauses the game
// while it is shown (which also holds the splash page's timer) and restores the time scale when it
// closes.
//
// Canvas to connect: the label textDesc shows descText; the close button is "bg/btnClose".
#pragma once

#include <string>

#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class AgeTip : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.AgeTip";
    static void Describe(marrow::Describer<AgeTip>& d);

    std::string descText;

    // The notice: its terms in this order, with blank lines or line breaks between them.
    static std::string ComposeText();

    void OnOpen() override;
    void OnBtnClose();

protected:
    void Awake() override {}
};

}  // namespace Morvane::UI
