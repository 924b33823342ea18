// The pre-battle pane: a placeholder pane of the battle page that takes its managers and otherwise
// does nothing in this game.
#pragma once

#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class BattlePre : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.BattlePre";
    static void Describe(marrow::Describer<BattlePre>& /*d*/) {}

    void OnOpen() override {}
    void UpdateState() {}
    void UpdatePreBattle() {}
    void OnStorePage(bool /*open*/) {}
};

}  // namespace Morvane::UI
