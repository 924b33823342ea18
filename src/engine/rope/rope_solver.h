// Ropes as chains of particles, simulated with extended position-based dynamics in small steps.
//
// Concepts. A rope is a chain of particles made from a blueprint (rope_blueprint.h). Neighbouring
// particles keep their segment's rest length (stretch, with a compliance), three neighbours resist
// bending beyond a free amount (bending), and segments of different ropes keep apart by the sum of
// the ropes' contact radii (segment-against-segment contacts, no friction). A collision phase is a
// number per rope: ropes of one phase do not collide with each other, and a rope never collides
// with itself. Pins hold particles to moving targets; colliders are solid shapes ropes bounce off.
// A length cursor at the first particle pulls the rope in (or lets it out) by changing the rest
// length of the first segment, deactivating (or reactivating) particles as segments empty (fill).
//
// Update order of one fixed step (frameStep seconds, usually 1/90):
//   1. pins whose target moved and ropes near a moving rope wake up;
//   2. contact candidates are found once, from the segments' bounds swept by their speed;
//   3. each of `substeps` small steps: integrate gravity and damping, place pinned particles on
//      their targets (swept across the step), one pass of stretch, bending, rope-against-rope
//      contacts, collider contacts and soft pins, then velocities from the positions;
//   4. ropes that stayed still long enough go to sleep; pins that were pulled too hard break.
// Step(dt) runs as many fixed steps as the time owed, so the motion is the same at any frame rate.
//
// Space: the solver has one space (the scene's world space when a scene drives it). Stepping
// allocates nothing once the candidate lists have grown to the scene's size.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_handles.h"
#include "engine/rope/rope_pin.h"
#include "engine/rope/rope_settings.h"

namespace marrow {

class RopeSolver {
public:
    explicit RopeSolver(RopeSolverSettings settings = {});
    ~RopeSolver();
    RopeSolver(const RopeSolver&) = delete;
    RopeSolver& operator=(const RopeSolver&) = delete;

    const RopeSolverSettings& settings() const { return settings_; }
    void SetSettings(const RopeSolverSettings& settings) { settings_ = settings; }

    // --- ropes ---
    // Loads a blueprint, its positions taken through `toSolver` (rope-local to solver space).
    RopeId AddRope(const RopeBlueprint& blueprint, const RopeOptions& options = {},
                   const glm::mat4& toSolver = glm::mat4(1));
    void RemoveRope(RopeId rope);  // and its pins
    bool Contains(RopeId rope) const;
    // Puts every particle back to the blueprint's position and velocity (the cursor too).
    void ResetRope(RopeId rope, const RopeBlueprint& blueprint, const glm::mat4& toSolver = glm::mat4(1));
    const RopeOptions& options(RopeId rope) const;
    void SetOptions(RopeId rope, const RopeOptions& options);

    // Active particles, from the cursor end (particle 0 of the blueprint) to the other end.
    std::span<const glm::vec3> Positions(RopeId rope) const;
    std::span<const glm::vec3> Velocities(RopeId rope) const;
    int ActiveCount(RopeId rope) const { return static_cast<int>(Positions(rope).size()); }
    // Blueprint index of the first and last active particle. Particles a cursor grows past the
    // blueprint's first particle count down from -1.
    int FirstParticle(RopeId rope) const;
    int LastParticle(RopeId rope) const;
    glm::vec3 Position(RopeId rope, int particle) const;
    void SetParticle(RopeId rope, int particle, glm::vec3 position, glm::vec3 velocity = glm::vec3(0));

    // Length at rest of the active part (stretching scale included), units.
    float RestLength(RopeId rope) const;
    // Changes the length at the cursor (the first active particle), within what the pool can hold.
    void SetRestLength(RopeId rope, float length);
    // Longest rest length the rope's pool of particles allows.
    float MaxRestLength(RopeId rope) const;

    bool IsSleeping(RopeId rope) const;
    void Wake(RopeId rope);

    // --- pins ---
    PinId AddPin(RopeId rope, const RopePinSetup& setup);
    void RemovePin(PinId pin);
    void ClearPins(RopeId rope);
    // False once removed or broken.
    bool Contains(PinId pin) const;
    void SetPinTarget(PinId pin, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0));

    // --- colliders ---
    ColliderId AddCollider(const RopeCollider& collider);
    void RemoveCollider(ColliderId collider);
    bool Contains(ColliderId collider) const;
    const RopeCollider& collider(ColliderId collider) const;
    // Changes shape, phase or the enabled flag; a pose change is swept over the next fixed step.
    void SetCollider(ColliderId collider, const RopeCollider& value);

    // --- time ---
    // Runs the fixed steps that dt (seconds) completes; returns how many ran.
    int Step(float dt);
    void StepFixed();

    // --- what the last fixed step did ---
    int contactCandidates() const;
    int awakeRopes() const;

private:
    struct Rope;
    struct Pin;
    struct Collider;
    struct Segment;
    struct Contact;
    struct ColliderContact;

    Rope& Get(RopeId rope);
    const Rope& Get(RopeId rope) const;
    Pin& Get(PinId pin);
    Collider& Get(ColliderId collider);
    const Collider& Get(ColliderId collider) const;
    void Load(Rope& rope, const RopeBlueprint& blueprint, const glm::mat4& toSolver);
    static void Wake(Rope& rope);
    int Slot(const Rope& rope, int particle) const;

    void Prepare();
    void FindContacts();
    void SweepSegments(bool anyAsleep);
    void FindColliderContacts();
    void Substep(float h, float alpha);
    void SolveStretch(Rope& rope, float h, bool reverse);
    void SolveBending(Rope& rope, float h);
    void SolveContacts();
    void SolveColliders(float alpha);
    void SolvePins(float h, float alpha);
    void Finish();

    RopeSolverSettings settings_;
    float owed_ = 0;  // seconds not yet stepped
    std::vector<Rope> ropes_;
    std::vector<Pin> pins_;
    std::vector<Collider> colliders_;
    std::vector<Segment> segments_;
    std::vector<Contact> contacts_;
    std::vector<ColliderContact> colliderContacts_;
    int substepIndex_ = 0;
};

}  // namespace marrow
