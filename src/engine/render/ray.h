// A half-line in world space, as cameras cast them through the pointer.
#pragma once

#include <glm/glm.hpp>

namespace marrow {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace marrow
