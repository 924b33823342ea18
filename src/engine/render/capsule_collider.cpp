/*
 * Finds where a ray enters a capsule by treating it as a cylinder side plus a sphere at each end.
 * Intersect brings the capsule into world space, rejects rays that start inside, then keeps the
 * nearest entry among the three surfaces with its outward normal.
 */
#include "engine/render/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shape_math.h"
#include "engine/scene/object.h"

namespace marrow {

void CapsuleCollider::Describe(Describer<CapsuleCollider>& d) {
    d.Inherit<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

std::optional<ColliderHit> CapsuleCollider::Intersect(const Ray& ray, float maxDistance) const {
    const glm::vec3 scale = transform().lossyScale();
    const int a = std::clamp(direction, 0, 2);
    float across = 0;
    // The larger cross-axis scale sets the radius, so the section stays round under uneven
    // scaling.
    for (int i = 0; i < 3; ++i) {
        if (i != a) across = std::max(across, std::abs(scale[i]));
    }
    const float r = radius * across;
    // Half the distance between the sphere centres. At unit scale, radius 0.5 and height 2 give 2
    // * 0.5 - 0.5 = 0.5; a height below twice the radius gives 0, a plain sphere.
    const float halfSegment = std::max(0.0f, height * std::abs(scale[a]) * 0.5f - r);
    glm::vec3 axisLocal(0);
    axisLocal[a] = 1;
    const glm::vec3 c = transform().TransformPoint(center);
    const glm::vec3 axis = glm::normalize(transform().TransformDirection(axisLocal));
    const glm::vec3 p0 = c - axis * halfSegment, p1 = c + axis * halfSegment;

    // Starting inside misses, as for the other shapes.
    const float along = std::clamp(glm::dot(ray.origin - p0, axis), 0.0f, 2 * halfSegment);
    if (glm::length(ray.origin - (p0 + axis * along)) < r) return std::nullopt;

    float best = -1;
    glm::vec3 normal(0);
    // The side: the infinite cylinder, kept where the hit lies between the ends.
    const glm::vec3 oc = ray.origin - p0;
    const glm::vec3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
    const glm::vec3 oPerp = oc - axis * glm::dot(oc, axis);
    const float qa = glm::dot(dPerp, dPerp), qb = glm::dot(oPerp, dPerp), qc = glm::dot(oPerp, oPerp) - r * r;
    // A ray parallel to the axis can enter only through an end; skipping it also avoids dividing
    // by almost zero.
    if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float h = glm::dot(oc + ray.direction * t, axis);
            if (t >= 0 && h >= 0 && h <= 2 * halfSegment) {
                best = t;
                const glm::vec3 onAxis = p0 + axis * h;
                normal = glm::normalize(ray.GetPoint(t) - onAxis);
            }
        }
    }
    for (const glm::vec3& end : {p0, p1}) {
        const float t = SphereRoot(ray.origin, ray.direction, end, r);
        // The part of a sphere within the cylinder lies behind the side, so the smallest t is the
        // outer surface.
        if (t >= 0 && (best < 0 || t < best)) {
            best = t;
            normal = glm::normalize(ray.GetPoint(t) - end);
        }
    }
    if (best < 0 || best > maxDistance) return std::nullopt;
    return ColliderHit{best, normal};
}

}  // namespace marrow
