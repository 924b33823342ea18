// The joint on top of a start post, where a rope hangs from the bar. It rests (0), spins while its
// released rope is drawn in (1), and bursts when the spin or the rope is done (2). At rest it shows
// the joint and the cord wound about it ("UpPoint/cord"), both in its rope's material.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"
#include "game/core/effect_id.h"

namespace marrow {
class MeshRenderer;
class Object;
}  // namespace marrow

namespace Morvane {

class JointSystemUpPoint : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.JointSystemUpPoint";
    static void Describe(marrow::Describer<JointSystemUpPoint>& d);

    static constexpr float kSpinDegrees = -719;  // over the one-second spin

    marrow::Ref<marrow::MeshRenderer> upRopeIdleMeshRender1, upRopeIdleMeshRender2, upRopeOverMeshRender;
    marrow::Ref<marrow::Object> upRopeOver;
    marrow::Ref<marrow::Object> animUpRopeOver;  // turned during the spin
    EffectId overEffectName = EffectId::none;
    int state = 0;
    float timerStart = 0;

    void ChangeState(int value);
    void ChangeMaterial(const std::shared_ptr<marrow::Material>& material);
    void SetOverEffectName(int index);
    // The burst of the rope's colour, a little above the spinner.
    void PlayDestoryEffect();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Morvane
