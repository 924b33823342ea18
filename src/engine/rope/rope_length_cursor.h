// Pulls a rope in or lets it out at its first particle, at a set speed: a released rope that is
// drawn into its post shrinks by `speed` units of rest length a second.
#pragma once

#include "engine/rope/rope_handles.h"

namespace marrow {

class RopeSolver;

class RopeLengthCursor {
public:
    RopeLengthCursor() = default;
    RopeLengthCursor(RopeSolver& solver, RopeId rope) : solver_(&solver), rope_(rope) {}

    float speed = 4;  // units of rest length per second

    bool attached() const;
    float RestLength() const;
    // Sets the rest length at once, within what the rope's pool can hold.
    void ChangeLength(float length);
    // Moves the rest length toward `target` by at most speed x dt; returns the new rest length.
    float MoveToward(float target, float dt);

private:
    RopeSolver* solver_ = nullptr;  // not owned
    RopeId rope_;
};

}  // namespace marrow
