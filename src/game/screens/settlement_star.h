// The star row of the level result page: the stars won light one after the other, lightStargap
// seconds apart, each with its own rising sound and a burst.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class SettlementStar : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.SettlementStar";
    static void Describe(marrow::Describer<SettlementStar>& d);

    std::vector<marrow::Ref<marrow::Object>> itemStars;  // each with "starup" and "star_jiesuan"
    double startTime = 0;
    float lightStargap = 0.55f;  // s between stars
    int lightStarCount = 0;
    std::vector<std::string> starSound = {"Star1", "Star2", "Star3"};

    // Restarts the row: no star lit, clock now.
    void UpdateState();

protected:
    void Update() override;
};

}  // namespace Morvane::UI
