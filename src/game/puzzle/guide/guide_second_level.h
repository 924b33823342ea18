// Level 2's tutorial: a pointer presses an end peg, drags to another and lets go, over and over,
// until the player drops a rope end.
#pragma once

#include "game/puzzle/guide/guide_level_pane.h"

namespace Morvane::UI {

class GuideSecondLevel : public GuideLevelPane {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GuideSecondLevel";
    static void Describe(marrow::Describer<GuideSecondLevel>& d);
    // How far the picture shrinks while pressing (fraction of its size).
    static constexpr float kPressScale = 0.2f;

    marrow::Ref<marrow::Object> anim;  // the pointer's picture, scaled to show pressing
    double startTime = 0;              // game time (s) the current loop began; 0: not animating
    float downTime = 0.8f;             // s, pressing
    float moveTime = 1;                // s, dragging across
    float upTime = 0.8f;               // s, letting go

    GuideSecondLevel();
    void OnCtrlStartUp(int /*index*/) {}
    void OnCtrlStartDown(int index);

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Morvane::UI
