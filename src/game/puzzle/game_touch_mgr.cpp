/*
 * Turns pointer input and automatic move requests into lifts and drops of one rope end at a time,
 * held in currentUpPoint. Update drives the finger's path from press through drag to release;
 * AutoMovePed starts the other path, which goes on when the rope end reports that it is up and
 * then that it is down. Both paths end in OnRopePointDown, which frees currentUpPoint and tells
 * the rest of the game. While BlackBoard::IsAutoTouch is set, Update takes no touches, so the two
 * paths do not mix.
 */
#include "game/puzzle/game_touch_mgr.h"

#include <algorithm>

#include "engine/canvas/ui_system.h"
#include "engine/render/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// Colliders that a press on a peg hits carry this tag.
constexpr std::string_view kPedTag = "ped";

// On a page, or on any other canvas over the board (the ads' panels have their own).
bool OnUi() {
    UIMgr* ui = UIMgr::Instance();
    if (ui != nullptr && ui->IsHitUI()) return true;
    return marrow::UiSystem::Get().IsPointOverUi(marrow::Engine::Current().input().pointer);
}

}  // namespace

void GameTouchMgr::Describe(marrow::Describer<GameTouchMgr>& d) {
    d.Field("durationThreshold", &GameTouchMgr::durationThreshold);
}

void GameTouchMgr::Awake() {
    if (!_battleMgr) _battleMgr = object().Get<BattleMgr>();
    Messenger::AddListener(GameEvent::RESET_TOUCH, Bind(this, &GameTouchMgr::ResetState));
    Messenger::AddListener(GameEvent::ON_ROPE_POINT_DOWN, Bind(this, &GameTouchMgr::OnRopePointDown));
    Messenger::AddListener(GameEvent::AUTO_MOVE_PED, Bind(this, &GameTouchMgr::AutoMovePed));
    Messenger::AddListener(GameEvent::ON_ROPE_POINT_UP, Bind(this, &GameTouchMgr::OnRopePointUp));
}

void GameTouchMgr::OnDestroy() {
    // Each listener added in Awake has its match here, so no message can reach this component once
    // it is destroyed.
    Messenger::RemoveListener(GameEvent::RESET_TOUCH, Bind(this, &GameTouchMgr::ResetState));
    Messenger::RemoveListener(GameEvent::ON_ROPE_POINT_DOWN, Bind(this, &GameTouchMgr::OnRopePointDown));
    Messenger::RemoveListener(GameEvent::AUTO_MOVE_PED, Bind(this, &GameTouchMgr::AutoMovePed));
    Messenger::RemoveListener(GameEvent::ON_ROPE_POINT_UP, Bind(this, &GameTouchMgr::OnRopePointUp));
}

void GameTouchMgr::Start() {
    currentCamera = marrow::Camera::main();
}

void GameTouchMgr::ResetState() {
    // Also ends a judge series still waiting in CheckRopeOkLater.
    StopAllRoutines();
    currentUpPoint.reset();
    isTouched = longPressTriggered = false;
    pedAutoStart.reset();
    pedAutoEnd.reset();
}

void GameTouchMgr::Update() {
    const marrow::Input& input = marrow::Engine::Current().input();
    const BattleState state = BlackBoard::BattleStateNow;
    if (state == BattleState::Playing && !BlackBoard::IsAutoTouch) {
        if (input.pointerPressed && !OnUi()) OnTouchStart();
        if (isTouched) {
            const float held = static_cast<float>(marrow::Time::realtimeSinceStartup()) - timePressStarted;
            // The press turns into a drag in the same frame that reaches the threshold. This comes
            // before the release check, so that OnTouchEnd knows whether it ends a tap or a drag.
            if (!longPressTriggered && held >= durationThreshold) longPressTriggered = true;
            if (longPressTriggered) OnTouching();
            if (input.pointerReleased) {
                OnTouchEnd();
                isTouched = false;
            }
        }
    } else if (state == BattleState::UsingItem) {
        // While an item is in use a press picks a rope through the battle manager and lifts
        // nothing.
        if (input.pointerPressed && !OnUi() && _battleMgr) _battleMgr->CheckClickRope();
    }
}

Ped* GameTouchMgr::PedUnderPointer() const {
    marrow::Camera* camera = currentCamera ? currentCamera.get() : marrow::Camera::main();
    if (camera == nullptr) return nullptr;
    const auto hit =
        marrow::Physics::Raycast(camera->ScreenPointToRay(marrow::Engine::Current().input().pointer));
    if (!hit) return nullptr;
    marrow::Object& struck = hit->object();
    // The collider carries the tag, but the component sits on its parent, so an object without a
    // parent cannot count.
    if (struck.tag() != kPedTag || struck.parent() == nullptr) return nullptr;
    if (Ped* ped = struck.parent()->Get<Ped>()) return ped;
    // The knob of a rope end: the press counts for the peg it rests on or is bound for.
    if (auto* point = struck.parent()->Get<LineCtrlPiont>()) {
        // A rope end in flight has a target, which goes before the peg it came from.
        if (point->targetPed) return point->targetPed.get();
        return point->originPed.get();
    }
    return nullptr;
}

void GameTouchMgr::OnTouchStart() {
    // The press is recorded before any peg is looked for, so a press beside the pegs can still
    // grow into a drag of a rope end that is already up.
    timePressStarted = static_cast<float>(marrow::Time::realtimeSinceStartup());
    isTouched = true;
    longPressTriggered = false;
    Ped* ped = PedUnderPointer();
    if (ped == nullptr) return;
    if (!currentUpPoint) {
        // An empty or hidden peg has nothing to lift; the press stays recorded but currentUpPoint
        // stays empty.
        if (ped->IsEmpty() || ped->isHide) return;
        LineCtrlPiont* point = ped->ReleaseLineCtrlPiont();
        currentUpPoint = point;
        point->StartUp(ped);
    } else if (ped->IsEmpty() && !ped->isHide) {
        // This is the second tap. A press on an occupied or hidden peg leaves the rope end up.
        currentUpPoint->StartDown(ped);
    }
}

void GameTouchMgr::OnTouching() {
    if (!currentUpPoint) return;
    marrow::Camera* camera = currentCamera ? currentCamera.get() : marrow::Camera::main();
    if (camera == nullptr) return;
    // The rope end's own screen depth is kept for the way back to world space, so the pointer
    // moves it without changing its distance from the camera.
    screenSpace = camera->WorldToScreenPoint(currentUpPoint->transform().position());
    glm::vec2 pointer = marrow::Engine::Current().input().pointer;
    // A pointer beyond the left or right edge is held at that edge; its height is not limited.
    pointer.x = std::clamp(pointer.x, 0.0f, camera->pixelRect().z);
    currentUpPoint->FollowPos(camera->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace.z}));
}

void GameTouchMgr::OnTouchEnd() {
    isTouched = false;
    // A short tap ends without a drop, which leaves the rope end up for a second tap.
    if (longPressTriggered && currentUpPoint && _battleMgr)
        currentUpPoint->StartDown(_battleMgr->GetNearlestPed(currentUpPoint.get()));
}

void GameTouchMgr::AutoMovePed(Ped* start, Ped* end) {
    if (start == nullptr || end == nullptr || start->IsEmpty()) {
        // No rope end will move, so no landing will follow; the undo mark is cleared here instead
        // of staying set.
        BlackBoard::IsUndoing = false;
        return;
    }
    // The flag and both pegs are set before StartUp, because OnRopePointUp needs them to send the
    // rope end on to its target.
    BlackBoard::IsAutoTouch = true;
    pedAutoStart = start;
    pedAutoEnd = end;
    LineCtrlPiont* point = start->ReleaseLineCtrlPiont();
    currentUpPoint = point;
    point->StartUp(start);
}

void GameTouchMgr::OnRopePointUp() {
    // Only automatic moves go straight on to their target; a rope end lifted by the player waits
    // for a tap or a release.
    if (BlackBoard::IsAutoTouch && currentUpPoint && pedAutoEnd) currentUpPoint->StartDown(pedAutoEnd.get());
}

void GameTouchMgr::OnRopePointDown(bool isNew) {
    if (BlackBoard::IsAutoTouch || BlackBoard::IsGenLevel) {
        // All state of the move is cleared before the broadcast, so a listener that asks for the
        // next automatic move at once does not have its new pegs wiped afterwards.
        currentUpPoint.reset();
        BlackBoard::IsAutoTouch = false;
        pedAutoStart.reset();
        pedAutoEnd.reset();
        // An undo reports a finished step, while generating and replaying ask for their next one.
        // None of them starts the judge series from here.
        if (BlackBoard::IsUndoing) {
            Messenger::Broadcast(GameEvent::ON_STEP_OVER, isNew);
        } else {
            Messenger::Broadcast(BlackBoard::IsGenLevel ? GameEvent::GEN_NEXT_LEVEL_STEP
                                                        : GameEvent::DO_NEXT_STEP);
        }
        return;
    }
    currentUpPoint.reset();
    Messenger::Broadcast(GameEvent::ON_STEP_OVER, isNew);
    DelayCheckRopeOk();
}

void GameTouchMgr::DelayCheckRopeOk() {
    // A new landing drops what is left of the last series, so two series never overlap.
    StopAllRoutines();
    StartRoutine(CheckRopeOkLater());
}

marrow::Routine GameTouchMgr::CheckRopeOkLater() {
    for (int run = 0; run < kJudgeRuns; ++run) {
        // A run that finds a rope end lifted is skipped but still counts, so the series does not
        // grow longer. The wait comes after each run, so the first has no gap before it.
        if (!currentUpPoint) Messenger::Broadcast(GameEvent::CHECK_ROPE_OK);
        co_await marrow::Seconds(kJudgeGap);
    }
}

float GameTouchMgr::GetLongPressProgress() const {
    if (!isTouched || longPressTriggered) return 0;
    const float held = static_cast<float>(marrow::Time::realtimeSinceStartup()) - timePressStarted;
    // A press held 0.06 s against a threshold of 0.12 s gives 0.5. Once the drag begins the
    // progress is back at 0.
    return held <= durationThreshold ? held / durationThreshold : 0;
}

}  // namespace Morvane
