/*
 * Runs the end of a rope's upper joint as a small state machine. ChangeState switches the visible
 * parts and does the work of entering a state, while Update turns the spinner during state 1 and
 * moves on to state 2 after one second. Awake must have found the child objects first; a missing
 * child is skipped rather than treated as an error.
 */
#include "game/puzzle/joint_system_up_point.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/effect_mgr.h"
#include "game/core/game_define.h"

namespace Morvane {
namespace {

marrow::MeshRenderer* RendererAt(marrow::Object& root, std::string_view path) {
    marrow::Object* found = root.Find(path);
    return found != nullptr ? found->Get<marrow::MeshRenderer>() : nullptr;
}

void Show(const marrow::Ref<marrow::MeshRenderer>& renderer, bool show) {
    if (renderer) renderer->object().SetActive(show);
}

}  // namespace

void JointSystemUpPoint::Describe(marrow::Describer<JointSystemUpPoint>&) {}

void JointSystemUpPoint::Awake() {
    upRopeIdleMeshRender1 = RendererAt(object(), "joint");
    upRopeIdleMeshRender2 = RendererAt(object(), "UpPoint/cord");
    upRopeOverMeshRender = RendererAt(object(), "over/spin");
    upRopeOver = object().Find("over");
    animUpRopeOver = object().Find("over/spin");
}

// There is no check against the current state: entering 1 again restarts the spin, and each call
// with 2 plays the burst again.
void JointSystemUpPoint::ChangeState(int value) {
    state = value;
    Show(upRopeIdleMeshRender1, state == 0);
    Show(upRopeIdleMeshRender2, state == 0);
    // The spinner's parent is hidden in both other states, so it vanishes as the burst plays.
    if (upRopeOver) upRopeOver->SetActive(state == 1);
    if (state == 1) timerStart = static_cast<float>(marrow::Time::time());
    if (state == 2) PlayDestoryEffect();
    // Undoes the turn left by an earlier spin, so the next one starts from zero.
    if (state == 0 && animUpRopeOver) animUpRopeOver->transform().SetLocalEulerAngles(glm::vec3(0));
}

void JointSystemUpPoint::PlayDestoryEffect() {
    const glm::vec3 at =
        (upRopeOver ? upRopeOver->transform().position() : transform().position()) + glm::vec3(0, 0.25f, 0);
    if (EffectMgr* effects = EffectMgr::Instance()) effects->PlayEffect(overEffectName, at);
}

void JointSystemUpPoint::ChangeMaterial(const std::shared_ptr<marrow::Material>& material) {
    // Parts that were not found are passed over, and a null material leaves the present ones in
    // place.
    for (auto* renderer :
         {upRopeIdleMeshRender1.get(), upRopeIdleMeshRender2.get(), upRopeOverMeshRender.get()}) {
        if (renderer != nullptr && material) renderer->SetMaterial(material);
    }
}

void JointSystemUpPoint::SetOverEffectName(int index) {
    // An index outside the table keeps the effect chosen before.
    if (index >= 0 && index < static_cast<int>(std::size(GameDefine::VFX_UP_JOINTPOINT_OVER)))
        overEffectName = GameDefine::VFX_UP_JOINTPOINT_OVER[static_cast<std::size_t>(index)];
}

void JointSystemUpPoint::Update() {
    if (state != 1) return;
    // Clamped so that a late frame cannot turn past the end: t = 0.5 gives -359.5 degrees, and t =
    // 1.3 counts as 1.
    const float t = std::clamp(static_cast<float>(marrow::Time::time()) - timerStart, 0.0f, 1.0f);
    if (animUpRopeOver) animUpRopeOver->transform().SetLocalEulerAngles({0, 0, kSpinDegrees * t});
    if (t >= 1) ChangeState(2);
}

}  // namespace Morvane
