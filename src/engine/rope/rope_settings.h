// The numbers that make ropes behave, with the values measured on the puzzle board (four ropes of
// about 2.6 units hung between posts and pegs; see docs/ropes.md for why each has its value).
#pragma once

#include <glm/glm.hpp>

namespace marrow {

// One per solver.
struct RopeSolverSettings {
    float frameStep = 1.0f / 90;   // seconds of one fixed step; the frame rate of the host does not matter
    int substeps = 8;              // small steps per fixed step, one constraint pass each
    glm::vec3 gravity{0, -40, 0};  // units/s^2; strong, so that slack ropes settle by the landing
    float damping = 10;            // velocity damping, 1/s: velocities fall by e in 0.1 s
    int maxFramesPerStep = 30;     // a long stall runs at most this many fixed steps (a third of a second)
    // A rope whose particles all stay below sleepSpeed (units/s, over each fixed step) for sleepDelay
    // seconds, with no pin target moving, sleeps: it is not integrated until a pin, a neighbour or a
    // call wakes it.
    float sleepSpeed = 0.02f;
    float sleepDelay = 0.2f;
};

// One per rope; given when the rope is added, changeable later.
struct RopeOptions {
    float contactRadius = 0.06f;      // units; two ropes keep their centre lines twice this apart
    float stretchCompliance = 2e-5f;  // inverse stiffness of a segment, units/force; 0 is rigid
    float bendCompliance = 2e-4f;     // inverse stiffness of bending past maxBending
    float stretchingScale = 1;        // rest lengths are the blueprint's times this (1.02 normal, 1.2 long)
    float maxBending = 0;             // free bending before resistance: the middle of three particles may
                                      // leave their centroid by this fraction of a segment (0 to 0.5)
    int phase = -1;                   // collision phase; -1 takes the blueprint's
};

}  // namespace marrow
