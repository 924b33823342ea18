// Level 1's tutorial: the pointer marks the rope end to lift and, once any rope end is up, the peg
// to drop it on; the first drop ends the tutorial.
#pragma once

#include "game/puzzle/guide/guide_level_pane.h"

namespace Morvane::UI {

class GuideFirstLevel : public GuideLevelPane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideFirstLevel";
    static void Describe(marrow::Describer<GuideFirstLevel>& d);

    GuideFirstLevel();
    void OnCtrlStartUp(int index);
    void OnCtrlStartDown(int index);

protected:
    void OnEnable() override;
    void Update() override;

private:
    int marked_ = -1;  // the entry of stepsPos the pointer is over; -1 while hidden
};

}  // namespace Morvane::UI
