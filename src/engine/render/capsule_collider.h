// A capsule collider: a segment with round ends along a local axis (direction 0 X, 1 Y, 2 Z);
// height is the whole length, ends included.
#pragma once

#include "engine/render/collider.h"

namespace marrow {

class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "CapsuleCollider";
    static void Describe(Describer<CapsuleCollider>& d);

    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace marrow
