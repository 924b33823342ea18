// The solver's fixed step: waking, substeps of integration, stretch, bending and pins, then
// velocities, sleep and broken pins (the update order is in rope_solver.h).
#include <algorithm>
#include <cmath>

#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_solver_records.h"

namespace marrow {

// --- time ---

int RopeSolver::Step(float dt) {
    // Whole fixed steps are taken out of the saved time in owed_ and the rest waits for the next
    // call. With a frameStep of 0.02 and nothing owed, a dt of 0.05 runs 2 steps and leaves 0.01.
    const float step = settings_.frameStep;
    owed_ += std::max(dt, 0.0f);
    // A hair of tolerance so that dt = step runs exactly one step despite rounding.
    int frames = static_cast<int>(std::floor(owed_ / step + 1e-3f));
    // The tolerance can round up to a step not quite paid for, so owed_ is kept from going
    // negative.
    owed_ = std::max(0.0f, owed_ - static_cast<float>(frames) * step);
    // The cap comes after owed_ was charged for all the steps, so the time of the steps cut off is
    // dropped, not caught up later.
    if (frames > settings_.maxFramesPerStep) frames = settings_.maxFramesPerStep;
    for (int j = 0; j < frames; ++j) {
        // Targets given once for this whole call are swept evenly over its fixed steps.
        const float f0 = static_cast<float>(j) / static_cast<float>(frames);
        const float f1 = static_cast<float>(j + 1) / static_cast<float>(frames);
        for (Pin& pin : pins_) {
            if (!pin.alive) continue;
            const glm::vec3 p0 = glm::mix(pin.from, pin.target, f0);
            const glm::vec3 p1 = glm::mix(pin.from, pin.target, f1);
            // The offset turns with the target. Two steps in a call sweep it over fractions 0 to
            // 0.5, then 0.5 to 1, and b of one step is a of the next.
            pin.a = p0 + glm::slerp(pin.fromRotation, pin.targetRotation, f0) * pin.offset;
            pin.b = p1 + glm::slerp(pin.fromRotation, pin.targetRotation, f1) * pin.offset;
        }
        for (Collider& c : colliders_) {
            if (!c.alive) continue;
            c.a = glm::mix(c.fromPosition, c.shape.position, f0);
            c.b = glm::mix(c.fromPosition, c.shape.position, f1);
            c.ra = glm::slerp(c.fromRotation, c.shape.rotation, f0);
            c.rb = glm::slerp(c.fromRotation, c.shape.rotation, f1);
        }
        // Prepare needs the a and b just set, and FindContacts needs the pin travel and waking
        // that Prepare works out.
        Prepare();
        FindContacts();
        const int n = std::max(settings_.substeps, 1);
        const float h = step / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            substepIndex_ = k;
            // alpha is the fraction reached at the end of the substep. With 4 substeps it runs
            // 0.25, 0.5, 0.75, 1, so the last one lands exactly on b.
            Substep(h, static_cast<float>(k + 1) / static_cast<float>(n));
        }
        Finish();
    }
    // When no step ran, the old poses stay, so the next call that does step still sweeps the whole
    // movement.
    if (frames > 0) {
        for (Pin& pin : pins_) {
            pin.from = pin.target;
            pin.fromRotation = pin.targetRotation;
        }
        for (Collider& c : colliders_) {
            c.fromPosition = c.shape.position;
            c.fromRotation = c.shape.rotation;
        }
    }
    return frames;
}

// Discards the saved time first, so that the call runs one step and not an extra one made up of
// leftovers.
void RopeSolver::StepFixed() {
    owed_ = 0;
    Step(settings_.frameStep);
}

// Sleeping ropes are set up as well, because FindContacts may still wake them in this step and
// they then need fresh weights and start positions.
void RopeSolver::Prepare() {
    for (Rope& rope : ropes_) {
        if (!rope.alive) continue;
        rope.pinTravel = 0;
        std::copy(rope.w.begin() + rope.begin, rope.w.end(), rope.wSolve.begin() + rope.begin);
        std::copy(rope.x.begin() + rope.begin, rope.x.end(), rope.start.begin() + rope.begin);
    }
    for (Pin& pin : pins_) {
        if (!pin.alive) continue;
        Rope& rope = ropes_[pin.rope.index];
        pin.slot = Slot(rope, pin.particle);
        if (pin.slot < 0) continue;
        const float travel = glm::length(pin.b - pin.a);
        rope.pinTravel = std::max(rope.pinTravel, travel);
        // A moving pin wakes its rope, and so does a rigid pin whose particle is not yet at its
        // start point. A compliant pin at rest may hold its particle off the target for good, so
        // that distance must not wake the rope.
        if (travel > 0 || (pin.compliance <= 0 && glm::length(rope.x[pin.slot] - pin.a) > 1e-5f)) {
            rope.sleeping = false;
            rope.still = 0;
        }
        // With weight 0 the constraint passes leave the particle alone, and Substep places it.
        if (pin.compliance <= 0) rope.wSolve[pin.slot] = 0;
    }
}

void RopeSolver::Substep(float h, float alpha) {
    const glm::vec3 dv = settings_.gravity * h;
    // Clamped at 0, since a large damping times h would otherwise turn the velocity round. Damping
    // 10 with h 0.0025 keeps 0.975 of it.
    const float keep = std::max(0.0f, 1 - settings_.damping * h);
    for (Rope& rope : ropes_) {
        if (!rope.alive || rope.sleeping) continue;
        for (int i = rope.begin; i < rope.capacity; ++i) {
            // Saved before the weight test, so that pinned particles also get a velocity from
            // their movement below.
            rope.prev[i] = rope.x[i];
            if (rope.wSolve[i] == 0) continue;
            rope.v[i] = (rope.v[i] + dv) * keep;
            rope.x[i] += rope.v[i] * h;
        }
    }
    for (Pin& pin : pins_) {
        if (!pin.alive || pin.slot < 0 || pin.compliance > 0) continue;
        Rope& rope = ropes_[pin.rope.index];
        if (rope.sleeping) continue;
        // Rigid pins move before the constraints run, so the rope follows this substep's position.
        // The reaction is cleared to hold the pull of this substep alone.
        rope.x[pin.slot] = glm::mix(pin.a, pin.b, alpha);
        rope.reaction[pin.slot] = glm::vec3(0);
    }
    const bool reverse = (substepIndex_ & 1) != 0;
    for (Rope& rope : ropes_) {
        if (!rope.alive || rope.sleeping) continue;
        SolveStretch(rope, h, reverse);
        SolveBending(rope, h);
    }
    SolveContacts();
    SolveColliders(alpha);
    SolvePins(h, alpha);
    // Velocities come from the corrected positions, so this must follow every pass that moves
    // particles.
    const float inv = 1 / h;
    for (Rope& rope : ropes_) {
        if (!rope.alive || rope.sleeping) continue;
        for (int i = rope.begin; i < rope.capacity; ++i) rope.v[i] = (rope.x[i] - rope.prev[i]) * inv;
    }
}

void RopeSolver::SolveStretch(Rope& rope, float h, bool reverse) {
    const float alpha = rope.options.stretchCompliance / (h * h);
    const float scale = rope.options.stretchingScale;
    const int first = rope.begin, last = rope.capacity - 2;
    for (int k = first; k <= last; ++k) {
        // Alternate the sweep so that neither end of the rope is favoured.
        const int i = reverse ? last - (k - first) : k;
        const float wa = rope.wSolve[i], wb = rope.wSolve[i + 1];
        const float wsum = wa + wb;
        if (wsum == 0) continue;
        const glm::vec3 d = rope.x[i + 1] - rope.x[i];
        const float len = glm::length(d);
        if (len < 1e-9f) continue;
        const glm::vec3 n = d / len;
        const float dl = -(len - rope.rest[i] * scale) / (wsum + alpha);
        rope.x[i] -= wa * dl * n;
        rope.x[i + 1] += wb * dl * n;
        // A weightless end cannot move, so the correction it resisted is summed as a vector for
        // SolvePins. Equal pulls from both sides of a pin cancel out.
        if (wa == 0) rope.reaction[i] -= dl * n;
        if (wb == 0) rope.reaction[i + 1] += dl * n;
    }
}

// Limits how far a particle lies from the centroid of itself and its two neighbours, which is 0 on
// a straight, evenly spaced rope. With weights 1 and no compliance, an excess of 0.03 gives dl
// -0.045: the middle moves 0.03 towards the centroid and the ends 0.015 the other way, which
// removes it exactly.
void RopeSolver::SolveBending(Rope& rope, float h) {
    if (rope.capacity - rope.begin < 3) return;
    const float alpha = rope.options.bendCompliance / (h * h);
    const float free = rope.options.maxBending * rope.options.stretchingScale;
    for (int i = rope.begin + 1; i + 1 < rope.capacity; ++i) {
        const float w0 = rope.wSolve[i - 1], w1 = rope.wSolve[i], w2 = rope.wSolve[i + 1];
        const float wsum = (w0 + 4 * w1 + w2) / 9;
        if (wsum == 0) continue;
        const glm::vec3 c = (rope.x[i - 1] + rope.x[i] + rope.x[i + 1]) / 3.0f;
        const glm::vec3 d = rope.x[i] - c;
        const float len = glm::length(d);
        const float allowed = free * 0.5f * (rope.rest[i - 1] + rope.rest[i]);
        if (len <= allowed || len < 1e-9f) continue;
        const glm::vec3 n = d / len;
        const float dl = -(len - allowed) / (wsum + alpha);
        rope.x[i - 1] -= w0 * dl * n / 3.0f;
        rope.x[i] += w1 * dl * n * (2.0f / 3.0f);
        rope.x[i + 1] -= w2 * dl * n / 3.0f;
    }
}

void RopeSolver::SolvePins(float h, float alpha) {
    const float h2 = h * h;
    for (Pin& pin : pins_) {
        if (!pin.alive || pin.slot < 0) continue;
        Rope& rope = ropes_[pin.rope.index];
        if (rope.sleeping) continue;
        float force = 0;
        if (pin.compliance > 0) {
            const glm::vec3 target = glm::mix(pin.a, pin.b, alpha);
            const float w = rope.wSolve[pin.slot];
            const glm::vec3 d = rope.x[pin.slot] - target;
            const float len = glm::length(d);
            if (len > 1e-9f && w > 0) {
                const float dl = -len / (w + pin.compliance / h2);
                rope.x[pin.slot] += w * dl * (d / len);
                // Dividing a correction by h squared turns it into a force, so break thresholds do
                // not depend on the substep length.
                force = -dl / h2;
            }
        } else {
            force = glm::length(rope.reaction[pin.slot]) / h2;
        }
        if (force > pin.breakThreshold) {
            pin.alive = false;
            ++pin.generation;
            // Gives the particle its own weight back at once, so it moves freely in the remaining
            // substeps instead of hanging until the next Prepare.
            rope.wSolve[pin.slot] = rope.w[pin.slot];
        }
    }
}

void RopeSolver::Finish() {
    const float step = settings_.frameStep;
    for (Rope& rope : ropes_) {
        if (!rope.alive || rope.sleeping) continue;
        // Speed over the whole fixed step: what a viewer could see move.
        float furthest2 = 0;
        for (int i = rope.begin; i < rope.capacity; ++i) {
            const glm::vec3 d = rope.x[i] - rope.start[i];
            furthest2 = std::max(furthest2, glm::dot(d, d));
        }
        // Net movement counts, so jitter that cancels out within the step does not keep a rope
        // awake. FindContacts uses this speed in the next step.
        rope.maxSpeed = std::sqrt(furthest2) / step;
        if (rope.maxSpeed < settings_.sleepSpeed && rope.pinTravel == 0) {
            rope.still += step;
            if (rope.still >= settings_.sleepDelay) {
                rope.sleeping = true;
                rope.maxSpeed = 0;
                // Cleared so that a rope woken later starts from rest.
                std::fill(rope.v.begin() + rope.begin, rope.v.end(), glm::vec3(0));
            }
        } else {
            rope.still = 0;
        }
    }
}

}  // namespace marrow
