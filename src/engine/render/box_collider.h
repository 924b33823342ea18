// A box collider: center and size in the object's local space, turned and scaled with it.
#pragma once

#include "engine/render/collider.h"

namespace marrow {

class BoxCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    static void Describe(Describer<BoxCollider>& d);

    glm::vec3 size{1};

    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace marrow
