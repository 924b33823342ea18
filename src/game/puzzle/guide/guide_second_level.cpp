/*
 * Loops a pointer animation over two pegs until a rope end starts down. OnEnable chooses the pegs
 * and, when progress stands at kStarted, moves it on to kFirstHint and starts the clock. Update
 * turns the time since startTime into a place and a scale for the pointer, and OnCtrlStartDown
 * stops the clock and ends the guide. startTime doubles as the running flag: at 0, Update does
 * nothing.
 */
#include "game/puzzle/guide/guide_second_level.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "game/data/game_config_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void GuideSecondLevel::Describe(marrow::Describer<GuideSecondLevel>& d) {
    d.Inherit<GuideLevelPane>()
        .Field("anim", &GuideSecondLevel::anim)
        .Field("downTime", &GuideSecondLevel::downTime)
        .Field("moveTime", &GuideSecondLevel::moveTime)
        .Field("upTime", &GuideSecondLevel::upTime)
        .Message(UIEvent::ON_CTRL_START_UP, &GuideSecondLevel::OnCtrlStartUp)
        .Message(UIEvent::ON_CTRL_START_DOWN, &GuideSecondLevel::OnCtrlStartDown);
}

GuideSecondLevel::GuideSecondLevel()
    : GuideLevelPane(std::string(GuideMgr::Name(GuideMgr::GuideId::secondLevel)), "GuideSecondLevel",
                     {3, 1}) {}

void GuideSecondLevel::OnEnable() {
    // Level packs other than the default place level 2's tangle on other pegs.
    switch (GameConfigMgr::Instance()->GetABTestMode()) {
        case 1:
        case 4:
            stepsPos = {4, 1};
            break;
        case 2:
            stepsPos = {4, 0};
            break;
        case 3:
            stepsPos = {4, 2};
            break;
        default:
            stepsPos = {3, 1};
            break;
    }
    // Cleared first, so that enabling the pane at another progress leaves Update idle.
    startTime = 0;
    AskForPegs();
    if (Progress() == GuideMgr::kStarted) {
        ShowPointer(true);
        SetProgress(GuideMgr::kFirstHint);
        startTime = marrow::Time::time();
        Update();
    }
}

void GuideSecondLevel::Update() {
    if (startTime <= 0) return;
    float t = static_cast<float>(marrow::Time::time() - startTime);
    // With the default times a loop lasts 2.6 s, then starts over from the press.
    if (t > downTime + moveTime + upTime) {
        startTime = marrow::Time::time();
        t = 0;
    }
    // A phase of zero length counts as finished, which avoids dividing by zero.
    const auto fraction = [](float part, float whole) {
        return whole > 0 ? std::clamp(part / whole, 0.f, 1.f) : 1.f;
    };
    float scale = 1 - kPressScale;
    float along = 0;  // 0 over the first peg, 1 over the second
    // With the defaults, t = 0.4 gives scale 0.9 over the first peg, t = 1.3 gives scale 0.8
    // halfway across, and t = 2.2 gives 0.9 over the second.
    if (t <= downTime) {
        scale = 1 - kPressScale * fraction(t, downTime);
    } else if (t <= downTime + moveTime) {
        along = fraction(t - downTime, moveTime);
    } else {
        along = 1;
        scale = 1 - kPressScale + kPressScale * fraction(t - downTime - moveTime, upTime);
    }
    glm::vec2 from, to;
    if (PegPoint(0, from) && PegPoint(1, to)) pos->anchoredPosition = from + (to - from) * along;
    if (anim) anim->transform().SetLocalScale(glm::vec3(scale));
}

void GuideSecondLevel::OnCtrlStartDown(int index) {
    marrow::LogInfo(" GuideSecondLevel OnCtrlStartDown {}", index);
    // Drops at other stages must not end the guide.
    if (Progress() != GuideMgr::kFirstHint) return;
    startTime = 0;
    ShowPointer(false);
    GuideMgr::Instance()->GuideOver();
}

}  // namespace Morvane::UI
