// A pin holds one particle of a rope to a point that moves with a target pose: a scene object, a
// collider or just a point the caller moves. The solver sweeps the point across the substeps of a
// fixed step, so a fast hand drags a rope smoothly.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace marrow {

struct RopePinSetup {
    int particle = 0;                // a particle index of the rope (blueprint numbering)
    glm::vec3 offset{0};             // in the target's frame
    glm::quat rotation{1, 0, 0, 0};  // carried for oriented particles; this solver has none
    float compliance = 0;            // 0 holds the particle exactly; larger values let it give
    // The pin lets go when the rope pulls harder than this (mass x units/s^2).
    float breakThreshold = std::numeric_limits<float>::infinity();
    glm::vec3 targetPosition{0};  // the target's pose when the pin is made
    glm::quat targetRotation{1, 0, 0, 0};
};

}  // namespace marrow
