/*
 * Runs a two-step tutorial as a small state machine on the stored progress. Enabling the pane
 * picks two pegs for the level pack and, at kStarted, points at the first; a lift moves the
 * pointer to the second, and a drop ends the tutorial through GuideMgr.
 */
#include "game/puzzle/guide/guide_first_level.h"

#include "engine/scene/log.h"
#include "game/data/game_config_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void GuideFirstLevel::Describe(marrow::Describer<GuideFirstLevel>& d) {
    d.Inherit<GuideLevelPane>()
        .Message(UIEvent::ON_CTRL_START_UP, &GuideFirstLevel::OnCtrlStartUp)
        .Message(UIEvent::ON_CTRL_START_DOWN, &GuideFirstLevel::OnCtrlStartDown);
}

GuideFirstLevel::GuideFirstLevel()
    : GuideLevelPane(std::string(GuideMgr::Name(GuideMgr::GuideId::firstLevel)), "GuideFirstLevel", {2, 4}) {}

void GuideFirstLevel::OnEnable() {
    // Level packs other than the default place level 1's tangle on other pegs.
    switch (GameConfigMgr::Instance()->GetABTestMode()) {
        case 2:
            stepsPos = {0, 2};
            break;
        case 3:
            stepsPos = {1, 3};
            break;
        default:
            stepsPos = {2, 4};
            break;
    }
    marked_ = -1;
    AskForPegs();
    if (Progress() == GuideMgr::kStarted) {
        marked_ = 0;
        // Placed before it is shown, so the pointer does not appear at its old spot first.
        Update();
        ShowPointer(true);
        SetProgress(GuideMgr::kFirstHint);
    }
}

void GuideFirstLevel::Update() {
    // Placed every frame: the camera may still be moving into its pose.
    glm::vec2 point;
    if (marked_ >= 0 && PegPoint(static_cast<std::size_t>(marked_), point)) pos->anchoredPosition = point;
}

void GuideFirstLevel::OnCtrlStartUp(int index) {
    marrow::LogInfo(" GuideFirstLevel OnCtrlStartUp {}", index);
    // Only the first lift passes: it moves progress from 2 to 3 and, with pegs {2, 4}, the pointer
    // from peg 2 to peg 4.
    if (Progress() != GuideMgr::kFirstHint) return;
    SetProgress(GuideMgr::kDropHint);
    marked_ = 1;
    Update();
}

void GuideFirstLevel::OnCtrlStartDown(int index) {
    marrow::LogInfo(" GuideFirstLevel OnCtrlStartDown {}", index);
    // A drop with no counted lift before it finds progress at 2 and is ignored.
    if (Progress() != GuideMgr::kDropHint) return;
    marked_ = -1;
    ShowPointer(false);
    GuideMgr::Instance()->GuideOver();
}

}  // namespace Morvane::UI
