// A rope's particles at rest: made from a path of control points, or read back from a stored
// level, where the rope was saved tied (stretched around others).
//
// Particles are numbered from the LAST control point to the first: particle 0 sits at the path's
// "end" (the rope end a player moves) and the last particle at "start" (the post). A blueprint
// keeps the rest length of each segment apart from its positions: a stored, tied rope is longer at
// rest than its shape, and without its own rest lengths it would go slack the moment it is untied.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/rope/rope_path.h"
#include "engine/scene/json_view.h"

namespace marrow {

struct RopeBlueprintParticle {
    glm::vec3 position{0};  // rope-local space
    glm::vec3 velocity{0};
    float inverseMass = 10;   // 1 / mass
    float thickness = 0.08f;  // radius of the drawn tube here
    glm::vec4 colour{1, 1, 1, 1};
};

class RopeBlueprint {
public:
    // Usual values: a particle every 0.08 units (thickness 0.08 at resolution 1).
    static constexpr float kDefaultThickness = 0.08f;
    // What a stored blueprint may hold. The game's ropes have 33 or 34 particles in a pool of 200
    // and lie within 1.3 units of the board's centre; these bounds leave room for longer ropes
    // and bigger boards while keeping a broken file from taking unbounded memory. Generate() lays
    // at most kMaxParticles too, sparser on a path too long for its spacing.
    static constexpr int kMaxParticles = 1000;
    static constexpr float kMaxCoordinate = 10;  // positions, handles, velocities: -10 to 10
    static constexpr float kMinThickness = 0.001f;
    static constexpr float kMaxThickness = 1;
    static constexpr float kMinResolution = 0.01f;
    static constexpr float kMaxResolution = 100;
    static constexpr float kMinMass = 1e-6f;
    static constexpr float kMaxMass = 1e6f;
    static constexpr float kMaxRestLength = 1;  // of one segment; the game's are 0.08
    static constexpr float kMaxColour = 1e6f;

    float thickness = kDefaultThickness;  // radius of the tube, and the particle spacing at resolution 1
    float resolution = 1;                 // particles per `thickness` of length
    int pooledParticles = 0;              // room for a length cursor to grow the rope; at least count()
    RopePath path;

    // Lays particles evenly along the path (at least two), numbered from its last point to its first,
    // each segment at rest at its laid length. Clears the blueprint when the path has under 2 points.
    void Generate();
    bool generated() const { return !particles_.empty(); }

    int count() const { return static_cast<int>(particles_.size()); }
    const std::vector<RopeBlueprintParticle>& particles() const { return particles_; }
    std::vector<RopeBlueprintParticle>& particles() { return particles_; }
    // Rest length of segment i, between particles i and i+1.
    const std::vector<float>& restLengths() const { return restLengths_; }
    std::vector<float>& restLengths() { return restLengths_; }
    float RestLength() const;
    int phase() const { return phase_; }
    void SetPhase(int phase) { phase_ = phase; }

    // Particles and rest lengths set directly (a tool storing a tied rope). Rest lengths must have
    // one entry fewer than the particles.
    void Set(std::vector<RopeBlueprintParticle> particles, std::vector<float> restLengths);

    // A stored blueprint as JSON text, and back. Read throws AssetError on a broken one or one past
    // the bounds above, naming the member at fault ("particles[3].position: expected 3 numbers");
    // a caller adds the file. A stored rope has at least 2 particles (or path points).
    std::string ToJson() const;
    static RopeBlueprint Read(JsonView json);

private:
    std::vector<RopeBlueprintParticle> particles_;
    std::vector<float> restLengths_;
    int phase_ = 0;
};

}  // namespace marrow
