// A board of hanging ropes without a scene, for the rope tests, the benchmark and the sweep tool:
// four ropes from posts to rope ends, rope ends moved between pegs with the game's timings, the
// braid model kept alongside, and the judge run on the particles at each landing.
//
// Geometry: posts at x -1.0, y 1.2 and rope ends at x 1.3, y 0.1, both rows 0.38 apart along Z
// and centred. A rope end rises 0.8 in 0.3 s, slides along the row at 5 units/s, and comes down
// in 0.3 s; a finger it follows while dragged also moves it at 5 units/s.
//
// Like the board, every rope end's knob and every post's joint is a sphere that the other ropes
// bounce off (a collider of the rope's own phase, which its own rope passes through); a released
// rope end's knob lets go of the others at once.
#pragma once

#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/rope/rope_solver.h"
#include "game/puzzle/braid/braid.h"
#include "game/puzzle/braid/braid_board.h"

namespace Morvane {

struct TangleRigSettings {
    int pegCount = 5;
    bool longRopes = false;  // the long attribute group: stretching scale 1.2, maximum bending 0.11
    float fps = 90;          // frames a second of the host; the solver steps 1/90 s regardless
    std::vector<int> startPegs{0, 1, 2, 3};  // peg of each rope's end, in post order (increasing)
    std::vector<int> posts{0, 1, 2, 3};      // post of each rope, increasing; as many as startPegs
    marrow::RopeSolverSettings solver;
    marrow::RopeOptions normalRope{.stretchingScale = 1.02f, .maxBending = 0.014f};
    marrow::RopeOptions longRope{.stretchingScale = 1.2f, .maxBending = 0.11f};
    // Collider radii of the templates battle/rope_end and battle/post; 0 leaves them out.
    float knobRadius = 0.07f;
    float jointRadius = 0.065f;
};

// What the judge and the braid reader saw at one landing.
struct TangleLanding {
    int from = 0, to = 0;
    bool braidAgrees = true;     // the braid read from the particles is the model's
    std::vector<int> modelFree;  // ropes the model calls free
    std::vector<int> judgeFree;  // ropes the judge frees from the particles
};

class TangleRig {
public:
    static constexpr int kRopes = 4;  // ropes of the default settings, and posts of the row
    static constexpr float kPegSpacing = 0.38f;
    static constexpr float kRise = 0.8f;         // units
    static constexpr float kRiseTime = 0.3f;     // s
    static constexpr float kDescendTime = 0.3f;  // s
    static constexpr float kSlideSpeed = 5;      // units/s, following a finger or gliding to a peg
    static constexpr float kShrinkSpeed = 4;     // units of rest length a second
    static constexpr float kShrunk = 0.1f;       // rest length at which a released rope is gone

    explicit TangleRig(TangleRigSettings settings);

    // One move at full speed: lifts the rope end on `from`, carries it to `to` and sets it down,
    // then judges at once (the judge at 0 s). False when the move is not allowed.
    bool Move(int from, int to);
    // One wild drag: lifts `from`, chases a finger darting along the whole row for `seconds`, lets
    // go and lands on the free peg nearest the finger.
    bool WildDrag(int from, float seconds, std::mt19937& random);
    // Runs frames with nothing moving.
    void Settle(float seconds);
    // Releases ropes as the board does: each lets go of its rope end and is drawn into its post by
    // its length cursor at 4 units/s until 0.1 is left, then leaves the solver and the model.
    void Release(const std::vector<int>& ropes);

    const BraidBoard& model() const { return model_; }
    Braid Read() const;
    std::vector<int> Judge() const;
    const TangleLanding& lastLanding() const { return landing_; }
    marrow::RopeSolver& solver() { return solver_; }
    marrow::RopeId rope(int r) const { return ropes_[r]; }
    int ropeCount() const { return static_cast<int>(ropes_.size()); }
    // The untied blueprint each rope was made from (its rest lengths stay the rope's).
    const marrow::RopeBlueprint& blueprint(int r) const { return blueprints_[r]; }

    double solverSeconds() const { return solverSeconds_; }  // spent in RopeSolver::Step
    long long frames() const { return frames_; }
    long long fixedSteps() const { return fixedSteps_; }  // of 1/90 s
    long long movingFrames() const { return movingFrames_; }

    glm::vec3 PegPosition(int peg) const;
    glm::vec3 PostPosition(int post) const;

private:
    enum class Phase { Rise, Follow, Slide, Descend, Rest };
    void Frame(bool moving);
    void Land(int from, int to);
    // Advances the lifted rope end one frame; true on the frame it lands.
    bool Carry(float dt);

    TangleRigSettings settings_;
    marrow::RopeSolver solver_;
    BraidBoard model_;
    std::vector<marrow::RopeId> ropes_;
    std::vector<marrow::RopeBlueprint> blueprints_;
    std::vector<marrow::PinId> endPins_;
    std::vector<marrow::ColliderId> knobs_;  // none where the settings leave the knobs out
    std::vector<glm::vec3> ends_;            // rope end positions
    int lifted_ = -1;                        // rope being carried
    Phase phase_ = Phase::Rest;
    float finger_ = 0;  // Z the rope end follows while dragged
    int target_ = -1;   // peg the rope end goes down to
    TangleLanding landing_;
    double solverSeconds_ = 0;
    long long frames_ = 0, movingFrames_ = 0, fixedSteps_ = 0;
};

}  // namespace Morvane
