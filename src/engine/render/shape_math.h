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

}  // namespace marrow
