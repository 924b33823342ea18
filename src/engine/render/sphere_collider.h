// A sphere collider: center in local space, radius scaled by the largest axis of the object's scale.
#pragma once

#include "engine/render/collider.h"

namespace marrow {

class SphereCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "SphereCollider";
    static void Describe(Describer<SphereCollider>& d);

    float radius = 0.5f;

    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace marrow
