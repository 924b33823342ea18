/*
 * Ties a peg's look and place to the rope end it holds. SetLineCtrlPiont and ReleaseLineCtrlPiont
 * change the occupant and then let ChangeMaterial pick the socket's material again. SetTargetPosZ
 * only notes a glide's start, end and time; Update moves the peg along it until timeStart is back
 * at 0.
 */
#include "game/puzzle/ped.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_readers.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "game/core/engine_extension.h"
#include "game/puzzle/line_ctrl_piont.h"

namespace Morvane {

void Ped::Describe(marrow::Describer<Ped>& d) {
    d.Field("idleMaterial", &Ped::idleMaterial)
        .Field("upMaterial", &Ped::upMaterial)
        .Field("timeMove", &Ped::timeMove);
}

void Ped::Awake() {
    if (marrow::Object* base = object().Find("dizuo")) meshRender = base->Get<marrow::MeshRenderer>();
}

void Ped::Start() {
    ChangeMaterial();
}

void Ped::SetLineCtrlPiont(LineCtrlPiont* point) {
    ctrlPoint = point;
    ChangeMaterial();
}

LineCtrlPiont* Ped::ReleaseLineCtrlPiont() {
    // Taken before the reset, which empties the reference; null when the peg held nothing.
    LineCtrlPiont* point = ctrlPoint.get();
    ctrlPoint.reset();
    ChangeMaterial();
    return point;
}

void Ped::SetHide(bool hide) {
    isHide = hide;
    object().SetActive(!hide);
}

void Ped::SetLocalPosZ(float localPosZ) {
    posZ = localPosZ;
    EngineExtension::SetLocalPositionZ(transform(), localPosZ);
}

void Ped::SetTargetPosZ(float localPosZ) {
    // Starting from where the peg stands now lets a new target given in mid-glide take over
    // without a jump.
    posZ = transform().localPosition().z;
    targetZ = localPosZ;
    timeStart = static_cast<float>(marrow::Time::time());
    // A glide asked for at game time 0 must still run.
    if (timeStart <= 0) timeStart = 1e-6f;
}

void Ped::ChangeMaterial() {
    if (!meshRender) return;
    const auto& material = IsEmpty() ? upMaterial : idleMaterial;
    if (material) meshRender->SetMaterial(material);
}

void Ped::Update() {
    if (timeStart <= 0) return;
    const float elapsed = static_cast<float>(marrow::Time::time()) - timeStart;
    float z = targetZ;
    if (elapsed > timeMove) {
        // The glide ends on its target, not on the last frame's blend short of it.
        timeStart = 0;
    } else {
        // With posZ 1, targetZ 3 and timeMove 0.5, 0.25 s gives 1 + 0.5 * 2 = 2.
        z = posZ + std::clamp(elapsed / timeMove, 0.0f, 1.0f) * (targetZ - posZ);
    }
    EngineExtension::SetLocalPositionZ(transform(), z);
    // Only a resting rope end rides along, by world Z; a lifted or descending one sets its own
    // position.
    if (ctrlPoint && ctrlPoint->state == LineCtrlPiont::State::Idle) {
        EngineExtension::SetPositionZ(ctrlPoint->transform(), transform().position().z);
    }
}

}  // namespace Morvane
