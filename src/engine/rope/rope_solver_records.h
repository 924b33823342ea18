// The solver's own records of ropes, pins, colliders and contact candidates, used by all of its source
// files (rope_solver.cpp: handles and set-up; rope_solver_step.cpp: the fixed step;
// rope_solver_contacts.cpp: contacts). Nothing outside the solver includes it.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/rope/rope_solver.h"

namespace marrow {

struct RopeSolver::Rope {
    bool alive = false;
    std::uint32_t generation = 0;
    RopeOptions options;
    int phase = 0;
    int capacity = 0;       // slots in the pool
    int offset = 0;         // slot of blueprint particle 0
    int begin = 0;          // first active slot; the active particles run to capacity
    float spacing = 0.08f;  // rest length a segment grows to before the cursor adds a particle
    std::vector<glm::vec3> x, prev, v, reaction, start;  // start: positions when the fixed step began
    std::vector<float> w, wSolve, rest;
    bool sleeping = false;
    float still = 0;      // seconds spent below the sleep speed
    float maxSpeed = 0;   // of the last fixed step, units/s
    float pinTravel = 0;  // furthest a pin target moves in this fixed step, units
};

struct RopeSolver::Pin {
    bool alive = false;
    std::uint32_t generation = 0;
    RopeId rope;
    int particle = 0;
    glm::vec3 offset{0};
    float compliance = 0;
    float breakThreshold = 0;
    glm::vec3 from{0}, target{0};  // target pose at the end of the last fixed step, and now
    glm::quat fromRotation{1, 0, 0, 0}, targetRotation{1, 0, 0, 0};
    glm::vec3 a{0}, b{0};  // the offset point at the start and end of the fixed step being run
    int slot = -1;         // while the fixed step runs; -1 when the particle is inactive
};

struct RopeSolver::Collider {
    bool alive = false;
    std::uint32_t generation = 0;
    RopeCollider shape;
    glm::vec3 fromPosition{0};
    glm::quat fromRotation{1, 0, 0, 0};
    glm::vec3 a{0}, b{0};
    glm::quat ra{1, 0, 0, 0}, rb{1, 0, 0, 0};
};

struct RopeSolver::Segment {
    float minX, maxX;
    glm::vec3 lo, hi;
    int rope, slot;
    float sweep;  // furthest its particles may move in this fixed step, units
};

struct RopeSolver::Contact {
    int ropeA, slotA, ropeB, slotB;
};

struct RopeSolver::ColliderContact {
    int collider, rope, slot;
};

}  // namespace marrow
