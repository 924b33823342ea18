// A rope end: the knob with a face that the player lifts off its peg, carries along the row and sets
// down on another peg. It moves by its own state machine: rise, wait or follow the finger, slide to
// the target peg and descend; its rope's first particle is pinned to it.
//
// A rope end in descent has its target for good: the target peg counts as taken from the start of
// the descent, and no later drop request gives the rope end another one.
//
// Its animator (anims/rope_end) breathes in "idle" while the rope is in play; when the rope is freed
// the trigger "start" leads to "faceOver": the knob swells, its animation event bursts it into the
// colour's stars, and when the state ends ("OnStateExitAnim") the rope end removes itself.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"
#include "game/core/effect_id.h"
#include "game/puzzle/face_anim.h"

namespace marrow {
class Animator;
struct AnimatorStateInfo;
}  // namespace marrow

namespace Morvane {

class Ped;

class LineCtrlPiont : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.LineCtrlPiont";
    static void Describe(marrow::Describer<LineCtrlPiont>& d);

    enum class State { Idle = 0, Up = 1, UpIdle = 2, Down = 3, Follow = 4, Destroy = 5 };

    int startPedIndex = 0;  // the rope's start post: identifies the rope on the board
    State state = State::Idle;
    float initPosY = 0.4f;  // resting height
    float upTime = 0.3f;    // s
    float upDist = 0.8f;    // units above initPosY at the top
    float downTime = 0.3f;  // s for the whole descent
    float downDist = 0.8f;
    float followSpeed = 5;      // units/s along Z after the finger
    float followSpeedAuto = 5;  // units/s along Z to the drop peg
    // Face timings (s): one run of the face's sheet, the rest after it, and the most the rest may
    // be drawn longer; at rest and while lifted.
    float animTime_idle = 1.8f, gapTime_idle = 2, gapTimeAddRange_idle = 1;
    float animTime_up = 0.5f, gapTime_up = 0.5f, gapTimeAddRange_up = 0.5f;
    EffectId overEffectName = EffectId::none;
    marrow::Ref<marrow::Animator> anim;  // on the rope end's own object
    // The face: the knob "niukou" in the rope end skin's material. It shows idleMaterial at rest,
    // upMaterial while lifted and overMaterial at the finish, and keeps what it shows where one of
    // the last two is none.
    marrow::Ref<FaceAnim> faceAnim;
    std::shared_ptr<marrow::Material> idleMaterial, upMaterial, overMaterial;
    marrow::Ref<Ped> originPed;
    marrow::Ref<Ped> targetPed;
    glm::vec3 touchPos{1, 1, 1};
    std::pair<float, float> limitMoveZ{1, 1};
    bool isPrefollow = false;
    bool isPreDown = false;

    void StartUp(Ped* origin);
    void StartDown(Ped* target);
    void StartBackDown();
    void SetStartPedIndex(int index) { startPedIndex = index; }
    void SetOriginPed(Ped* ped);
    void FollowPos(glm::vec3 position);
    void StartOver();
    void SetNewPostion(glm::vec3 position);
    // Stores all three, none included, and shows the one of the state.
    void SetMaterials(std::shared_ptr<marrow::Material> idle, std::shared_ptr<marrow::Material> up,
                      std::shared_ptr<marrow::Material> over);
    void ChangeMaterial();
    void SetOverEffectName(int index);
    // The stars of the finish, a little above the face.
    void PlayDestoryEffect();
    // When this rope end's finish state has ended, the rope end is gone.
    void OnStateExitAnim(marrow::Animator* animator, const marrow::AnimatorStateInfo& info);
    bool lifted() const { return state != State::Idle; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(float dt);
    void Descend(float dt);
};

}  // namespace Morvane
