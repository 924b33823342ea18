// Small geometry shared by the collider shapes.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace marrow {

inline float MaxAbs(glm::vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The distance along the unit direction d from o to the sphere (c, r), or a negative number when the
// ray misses it or starts inside it.
inline float SphereRoot(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r) {
    const glm::vec3 oc = o - c;
    const float b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r;
    if (cc < 0) return -1;
    const float disc = b * b - cc;
    if (disc < 0) return -1;
    return -b - std::sqrt(disc);
}

// The distance along the unit direction d from o to the capsule around the segment p0-p1 with
// radius r, or a negative number when the ray misses it. Unlike SphereRoot, a ray that starts inside
// is not told apart: callers cast from a camera, outside every shape.
inline float CapsuleRoot(glm::vec3 o, glm::vec3 d, glm::vec3 p0, glm::vec3 p1, float r) {
    float best = -1;
    const glm::vec3 axisFull = p1 - p0;
    const float length = glm::length(axisFull);
    if (length > 1e-6f) {
        const glm::vec3 axis = axisFull / length;
        const glm::vec3 oc = o - p0;
        const glm::vec3 dPerp = d - axis * glm::dot(d, axis);
        const glm::vec3 oPerp = oc - axis * glm::dot(oc, axis);
        const float qa = glm::dot(dPerp, dPerp), qb = glm::dot(oPerp, dPerp);
        const float qc = glm::dot(oPerp, oPerp) - r * r;
        const float disc = qb * qb - qa * qc;
        if (qa > 1e-12f && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float h = glm::dot(oc + d * t, axis);
            if (t >= 0 && h >= 0 && h <= length) best = t;
        }
    }
    for (const glm::vec3& end : {p0, p1}) {
        const float t = SphereRoot(o, d, end, r);
        if (t >= 0 && (best < 0 || t < best)) best = t;
    }
    return best;
}

}  // namespace marrow
