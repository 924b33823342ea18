/*
 * Tests a ray against the sphere in world space, using SphereRoot, which needs the ray's direction
 * to be of unit length.
 */
#include "engine/render/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shape_math.h"
#include "engine/scene/object.h"

namespace marrow {

void SphereCollider::Describe(Describer<SphereCollider>& d) {
    d.Inherit<Collider>().Field("radius", &SphereCollider::radius);
}

std::optional<ColliderHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
    const glm::vec3 c = transform().TransformPoint(center);
    // A radius of 0.5 under scale (1, 2, -3) becomes 1.5.
    const float r = radius * MaxAbs(transform().lossyScale());
    const float t = SphereRoot(ray.origin, ray.direction, c, r);
    // Negative means a miss, a start inside or a sphere behind the ray.
    if (t < 0 || t > maxDistance) return std::nullopt;
    return ColliderHit{t, glm::normalize(ray.GetPoint(t) - c)};
}

}  // namespace marrow
