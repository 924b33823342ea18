// A solid shape ropes bounce off (no friction): a sphere, a capsule or a half-space. Colliders are
// moved by their owner; the solver sweeps them across the substeps of a fixed step.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace marrow {

enum class RopeColliderShape { Sphere, Capsule, HalfSpace };

struct RopeCollider {
    RopeColliderShape shape = RopeColliderShape::Sphere;
    float radius = 0.1f;      // sphere and capsule, units
    float halfHeight = 0.1f;  // capsule: half the distance between its two centres, along local Y
    // Half-space: solid below the plane through the position whose normal is local Y.
    int phase = 0;  // ropes of the same phase pass through it; phase 0 collides with all
    bool enabled = true;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

}  // namespace marrow
