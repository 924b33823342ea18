// A shape that ray casts can hit (see physics.h). Colliders take their object's pose, scale, tag
// and layer; only enabled colliders on active objects are hit.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

struct ColliderHit {
    float distance = 0;
    glm::vec3 normal{0};
};

class Collider : public Component {
public:
    static constexpr std::string_view kTypeName = "Collider";
    static void Describe(Describer<Collider>& d);

    glm::vec3 center{0};  // in the object's local space
    bool isTrigger = false;

    // Where the ray enters the shape, if it does so within maxDistance; a ray that starts inside
    // misses.
    virtual std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const = 0;

    // Every enabled collider on an active object, in enabling order.
    static const std::vector<Collider*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace marrow
