// The bonus wheel of the level result page: one slot after the other is uncovered, a step each
// timeGap seconds, until a video claim stops it; the uncovered slot's multiplier is the offer. Each
// slot's "label" reads its multiplier from the game config; slots beyond the list stay hidden.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class SettlementBonus : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.SettlementBonus";
    static void Describe(marrow::Describer<SettlementBonus>& d);

    std::vector<marrow::Ref<marrow::Object>> items;  // slots, each with a child "mask"
    double startTime = 0;
    float timeGap = 0.1f;  // s per step
    int posNow = 1;
    bool moving = false;

    // Puts the wheel on a slot, restarts its clock and sets it turning.
    void UpdateState(int pos);
    int GetPosNow() const { return posNow; }
    void StopMoving() { moving = false; }
    int GetBonusNow() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Mask(int pos, bool covered);
};

}  // namespace Morvane::UI
