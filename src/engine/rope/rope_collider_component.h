// A solid shape of a scene object that ropes bounce off, following the object's pose (its scale is
// not applied). Ropes of the collider's phase pass through it, so a rope end's own knob does not
// push its rope away.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_handles.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace marrow {

class RopeSolverComponent;

std::span<const std::pair<std::string_view, RopeColliderShape>> EnumEntries(RopeColliderShape);

class RopeColliderComponent : public Component {
public:
    static constexpr std::string_view kTypeName = "marrow.RopeCollider";
    static void Describe(Describer<RopeColliderComponent>& d);

    RopeColliderShape shape = RopeColliderShape::Sphere;
    float radius = 0.1f;
    float halfHeight = 0.1f;
    int phase = 0;

    void SetPhase(int value);
    ColliderId collider() const { return collider_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RopeSolverComponent;
    RopeCollider Shape() const;
    void PushPose();

    Ref<RopeSolverComponent> owner_;
    ColliderId collider_;
};

}  // namespace marrow
