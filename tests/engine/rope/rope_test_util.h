// Ropes the rope tests share: a straight rope from `start` to `end` with the usual settings.
#pragma once

#include "engine/rope/rope_blueprint.h"

namespace marrow::test {

inline RopeBlueprint StraightRope(glm::vec3 start, glm::vec3 end, int phase = 0) {
    RopeBlueprint blueprint;
    blueprint.path.Add({.name = "start", .position = start, .phase = phase});
    blueprint.path.Add({.name = "end", .position = end, .phase = phase});
    blueprint.Generate();
    return blueprint;
}

}  // namespace marrow::test
