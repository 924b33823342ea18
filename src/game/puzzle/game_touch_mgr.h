// The player's hand on the board: a press on a peg (its socket, or the knob on it) lifts that peg's
// rope end; a second press on a free peg sets it down there (tap, tap); a press held past
// `durationThreshold` drags the lifted rope end along the row, and letting go drops it on the free
// peg nearest the finger. After a landing the judge is asked three times, 0.45 s apart.
// Automatic moves (undo, replay) lift and drop without a finger.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class BattleMgr;
class LineCtrlPiont;
class Ped;

class GameTouchMgr : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.GameTouchMgr";
    static void Describe(marrow::Describer<GameTouchMgr>& d);

    static constexpr float kJudgeGap = 0.45f;  // s between the three judge runs
    static constexpr int kJudgeRuns = 3;

    float durationThreshold = 0.12f;  // s of real time after which a press is a drag
    bool longPressTriggered = false;
    float timePressStarted = 0;
    marrow::Ref<marrow::Camera> currentCamera;
    marrow::Ref<LineCtrlPiont> currentUpPoint;  // lifted or in flight
    glm::vec3 screenSpace{0};
    bool isTouched = false;
    marrow::Ref<Ped> pedAutoStart, pedAutoEnd;
    marrow::Ref<BattleMgr> _battleMgr;

    void ResetState();
    void OnTouchStart();
    void OnTouching();
    void OnTouchEnd();
    void AutoMovePed(Ped* start, Ped* end);
    void OnRopePointUp();
    void OnRopePointDown(bool isNew);
    void DelayCheckRopeOk();
    float GetLongPressProgress() const;

    // The peg a press at the pointer is on, or none.
    Ped* PedUnderPointer() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    marrow::Routine CheckRopeOkLater();
};

}  // namespace Morvane
