/*
 * Moves one rope end between pegs. The normal path is Idle, Up, UpIdle, Follow, Down and back to
 * Idle: StartUp lifts it, FollowPos drags it along z, and StartDown or StartBackDown picks the peg
 * where Update lets it land. Requests that come during the rise are kept in isPrefollow and
 * isPreDown and carried out at the top. StartOver leaves this loop for Destroy, where the object
 * is removed once its finish animation exits. Sounds, vibration, bus events and UI messages go out
 * along the way.
 */
#include "game/puzzle/line_ctrl_piont.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/render_readers.h"
#include "engine/rope/rope_collider_component.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/effect_mgr.h"
#include "game/core/game_define.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/puzzle/anim_event_reciver_rope_release.h"
#include "game/puzzle/ped.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// Returns the target itself once it is within one step, so callers may compare for equality: from
// 1 to 3 by 0.5 gives 1.5, and from 2.8 it gives exactly 3.
float MoveToward(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

void Play(const char* sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(sound);
}

// To the pages, when the page manager is up: a rope end never makes one.
void SendUi(const char* message, int value) {
    if (UIMgr* ui = marrow::Engine::Current().FindFirst<UIMgr>()) ui->SendMsg(message, value);
}

// The finish's stars appear this far above the face (units).
constexpr glm::vec3 kOverEffectAbove{0, 0.25f, 0};
constexpr std::string_view kFinishState = "Base Layer.faceOver";

}  // namespace

void LineCtrlPiont::Describe(marrow::Describer<LineCtrlPiont>& d) {
    d.Field("initPosY", &LineCtrlPiont::initPosY)
        .Field("upTime", &LineCtrlPiont::upTime)
        .Field("upDist", &LineCtrlPiont::upDist)
        .Field("downTime", &LineCtrlPiont::downTime)
        .Field("downDist", &LineCtrlPiont::downDist)
        .Field("followSpeed", &LineCtrlPiont::followSpeed)
        .Field("followSpeedAuto", &LineCtrlPiont::followSpeedAuto)
        .Field("animTime_idle", &LineCtrlPiont::animTime_idle)
        .Field("gapTime_idle", &LineCtrlPiont::gapTime_idle)
        .Field("gapTimeAddRange_idle", &LineCtrlPiont::gapTimeAddRange_idle)
        .Field("animTime_up", &LineCtrlPiont::animTime_up)
        .Field("gapTime_up", &LineCtrlPiont::gapTime_up)
        .Field("gapTimeAddRange_up", &LineCtrlPiont::gapTimeAddRange_up)
        .Field("idleMaterial", &LineCtrlPiont::idleMaterial)
        .Field("upMaterial", &LineCtrlPiont::upMaterial)
        .Field("overMaterial", &LineCtrlPiont::overMaterial);
}

void LineCtrlPiont::Awake() {
    anim = object().Get<marrow::Animator>();
    Messenger::AddListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &LineCtrlPiont::OnStateExitAnim));
    // A face that is already set is kept; the child is only the fallback.
    if (!faceAnim) {
        if (marrow::Object* face = object().Find("niukou")) faceAnim = face->Get<FaceAnim>();
    }
    if (anim) {
        if (auto* receiver = anim->object().Get<AnimEventReciver_RopeRelease>()) receiver->lcp = this;
    }
}

void LineCtrlPiont::Start() {
    if (anim) anim->Play("idle", 0, 0);
}

void LineCtrlPiont::OnDestroy() {
    Messenger::RemoveListener(GameEvent::ON_STATE_EXIT_ANIM, Bind(this, &LineCtrlPiont::OnStateExitAnim));
}

void LineCtrlPiont::OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info) {
    // The event is shared by all listening rope ends, so the animator is compared before anything
    // is destroyed. The state name keeps other animations, such as idle, from removing the end.
    if (anim && animator == anim.get() && info.name == kFinishState) marrow::Object::Destroy(&object());
}

void LineCtrlPiont::PlayDestoryEffect() {
    const glm::vec3 at =
        (faceAnim ? faceAnim->transform().position() : transform().position()) + kOverEffectAbove;
    if (EffectMgr* effects = EffectMgr::Instance()) effects->PlayEffect(overEffectName, at);
}

void LineCtrlPiont::SetNewPostion(glm::vec3 position) {
    transform().SetPosition(position);
    // This height becomes the resting level: the rise is measured from it and a landing returns to
    // it.
    initPosY = position.y;
}

void LineCtrlPiont::SetMaterials(std::shared_ptr<marrow::Material> idle, std::shared_ptr<marrow::Material> up,
                                 std::shared_ptr<marrow::Material> over) {
    idleMaterial = std::move(idle);
    upMaterial = std::move(up);
    overMaterial = std::move(over);
    // Applied at once, so an end gets the right face in whatever state it is.
    ChangeMaterial();
}

void LineCtrlPiont::ChangeMaterial() {
    if (!faceAnim) return;
    // Follow and Down are not listed, yet the raised face stays through both, because those
    // changes of state do not call this method. Calling SetMaterials during them would show the
    // idle face.
    if (state == State::Up || state == State::UpIdle) {
        if (upMaterial) faceAnim->SetMaterial(upMaterial, animTime_up, gapTime_up, gapTimeAddRange_up);
    } else if (state == State::Destroy) {
        if (overMaterial) faceAnim->SetMaterial(overMaterial, 1, 1, 0);
    } else if (idleMaterial) {
        faceAnim->SetMaterial(idleMaterial, animTime_idle, gapTime_idle, gapTimeAddRange_idle);
    }
}

void LineCtrlPiont::SetOverEffectName(int index) {
    // An index outside the table keeps the effect chosen before.
    if (index >= 0 && index < static_cast<int>(std::size(GameDefine::VFX_CTRLPOINT_OVER)))
        overEffectName = GameDefine::VFX_CTRLPOINT_OVER[static_cast<std::size_t>(index)];
}

void LineCtrlPiont::StartUp(Ped* origin) {
    // An end that is already raised, moving or finishing cannot be lifted again.
    if (state != State::Idle) return;
    Play("Rope");
    originPed = origin;
    state = State::Up;
    // Clears requests left from an earlier lift, which would otherwise be carried out at the top
    // of this one.
    isPrefollow = isPreDown = false;
    // Must follow the change of state, since the material is chosen from it.
    ChangeMaterial();
    Messenger::Broadcast(GameEvent::ON_ROPE_POINT_START_UP);
    Messenger::Broadcast(GameEvent::VIBRATE);
    SendUi("OnCtrlStartUp", startPedIndex);
}

void LineCtrlPiont::StartDown(Ped* target) {
    if (target == nullptr) return;
    // During the rise a first request is only remembered, without its target; a second one is
    // carried out at once with the target it brings.
    const bool ready = state == State::UpIdle || state == State::Follow;
    if (ready || (state == State::Up && isPreDown)) {
        // Carried out now: a descent keeps this target, so no further request may take another peg.
        isPreDown = false;
        // Putting the end back on its own peg is not a step, so nothing is logged.
        if (target != originPed.get())
            Messenger::Broadcast(GameEvent::LOG_LEVEL_STEP, originPed.get(), target);
        target->SetLineCtrlPiont(this);
        targetPed = target;
        state = State::Down;
        SendUi("OnCtrlStartDown", startPedIndex);
    } else if (state == State::Up) {
        isPreDown = true;
        marrow::LogInfo(" -------------------StartDown isPreDown ");
    }
}

void LineCtrlPiont::SetOriginPed(Ped* ped) {
    originPed = ped;
}

void LineCtrlPiont::StartBackDown() {
    // Unlike StartDown, this logs no step and sends no UI message, and a call during the rise is
    // ignored.
    if (state != State::UpIdle && state != State::Follow) return;
    targetPed = originPed;
    if (originPed) originPed->SetLineCtrlPiont(this);
    state = State::Down;
}

void LineCtrlPiont::FollowPos(glm::vec3 position) {
    // Limits the drag along z, the one axis that Follow reads from touchPos.
    position.z = std::clamp(position.z, limitMoveZ.first, limitMoveZ.second);
    touchPos = position;
    if (state == State::Up) {
        // The position is already stored, so the drag starts from the latest touch when the top is
        // reached.
        isPrefollow = true;
    } else if (state == State::UpIdle) {
        state = State::Follow;
        // Takes the first step now instead of waiting for the next Update.
        Follow(marrow::Time::deltaTime());
    }
}

void LineCtrlPiont::StartOver() {
    state = State::Destroy;
    // Switched off at once, so the rope collider is out of use while the finish still plays.
    if (auto* collider = object().Get<marrow::RopeColliderComponent>()) collider->SetEnabled(false);
    ChangeMaterial();
    if (anim) {
        // The object lives on until OnStateExitAnim sees the finish state end.
        anim->SetTrigger("start");
    } else {
        // A rope end without an animator has no finish to show.
        PlayDestoryEffect();
        marrow::Object::Destroy(&object());
        return;
    }
    Play("Achieve");
}

void LineCtrlPiont::Follow(float dt) {
    glm::vec3 p = transform().position();
    p.z = MoveToward(p.z, touchPos.z, followSpeed * dt);
    transform().SetPosition(p);
}

void LineCtrlPiont::Descend(float dt) {
    if (!targetPed) return;
    glm::vec3 p = transform().position();
    const float pegZ = targetPed->transform().position().z;
    // Moves level until it is exactly over the peg and only then sinks. The exact comparison ends
    // because MoveToward lands on pegZ itself.
    if (p.z != pegZ) {
        p.z = MoveToward(p.z, pegZ, followSpeedAuto * dt);
        transform().SetPosition(p);
        return;
    }
    p.y -= upDist / downTime * dt;
    if (p.y > initPosY) {
        transform().SetPosition(p);
        return;
    }
    // The state and pegs are settled before the events go out, so a listener finds the end at rest
    // on its new peg and may lift it again.
    state = State::Idle;
    ChangeMaterial();
    // Worked out before originPed is overwritten; afterwards the two would always be equal.
    const bool isNew = targetPed.get() != originPed.get();
    originPed = targetPed;
    targetPed.reset();
    // The last step may fall below the resting height, so y is set to it exactly.
    transform().SetPosition({p.x, initPosY, p.z});
    Messenger::Broadcast(GameEvent::ON_ROPE_POINT_DOWN, isNew);
    Play("RopeMove");
    Messenger::Broadcast(GameEvent::VIBRATE);
}

void LineCtrlPiont::Update() {
    const float dt = marrow::Time::deltaTime();
    switch (state) {
        case State::Up: {
            glm::vec3 p = transform().position();
            // With upDist 2 and upTime 0.5 the end climbs 4 units a second, whatever the frame
            // rate.
            p.y += upDist / upTime * dt;
            const float top = initPosY + upDist;
            if (p.y < top) {
                transform().SetPosition(p);
                break;
            }
            // A long frame may overshoot, so the height is cut to the top.
            p.y = top;
            transform().SetPosition(p);
            state = State::UpIdle;
            Messenger::Broadcast(GameEvent::ON_ROPE_POINT_UP);
            // The state is tested again because a listener of the event just sent may have changed
            // it.
            if (isPrefollow && state == State::UpIdle) {
                isPrefollow = false;
                state = State::Follow;
                Follow(dt);
            }
            if (isPreDown && (state == State::UpIdle || state == State::Follow)) {
                // Cleared before the call. The remembered request sends the end back to the peg it
                // came from, as no other target was kept.
                isPreDown = false;
                StartDown(originPed.get());
            }
            break;
        }
        case State::Follow:
            Follow(dt);
            break;
        case State::Down:
            Descend(dt);
            break;
        // Idle, UpIdle and Destroy need no movement here; they wait for a call or for the
        // animator.
        default:
            break;
    }
}

}  // namespace Morvane
