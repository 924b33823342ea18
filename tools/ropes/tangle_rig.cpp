/*
 * Simulates a board of ropes whose ends are moved by script while a rope solver works out how the
 * rest of each rope follows. The constructor builds each rope with its pins and spheres. Move and
 * WildDrag then loop over Carry, which advances the lifted end in ends_, and Frame, which passes
 * ends_ to the solver and steps it. On landing, the model is brought up to date before the braid
 * and free ropes read from the particles are set beside it. The per-rope vectors share one index,
 * so released ropes keep their slots.
 */
#include "tools/ropes/tangle_rig.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/rope/rope_length_cursor.h"
#include "game/puzzle/braid/braid_reader.h"
#include "game/puzzle/braid/untangle_judge.h"

namespace Morvane {
namespace {

constexpr glm::vec3 kPostRow{-1.0f, 1.2f, 0};
constexpr glm::vec3 kPegRow{1.3f, 0.1f, 0};
// Handles of the fresh two-point path, as the board makes it: short, along the rope.
constexpr float kEndHandle = 0.05f;

float MoveToward(float from, float to, float step) {
    // Returns `to` itself once it is within one step, so callers may test arrival with ==. At 90
    // fps a slide step is 5 / 90 = 0.056, so a 0.38 glide takes six full steps and a seventh that
    // lands exactly.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

}  // namespace

// Members are initialised in declaration order, so settings_ must stay declared ahead of solver_
// and model_, which read from it.
TangleRig::TangleRig(TangleRigSettings settings)
    : settings_(std::move(settings)),
      solver_(settings_.solver),
      model_(settings_.pegCount, settings_.posts, settings_.startPegs) {
    const marrow::RopeOptions& options = settings_.longRopes ? settings_.longRope : settings_.normalRope;
    for (int r = 0; r < static_cast<int>(settings_.startPegs.size()); ++r) {
        const glm::vec3 post = PostPosition(settings_.posts[r]);
        const glm::vec3 end = PegPosition(settings_.startPegs[r]);
        const glm::vec3 dir = glm::normalize(end - post);
        marrow::RopeBlueprint blueprint;
        marrow::RopeControlPoint start{.name = "start", .position = post, .phase = r + 1};
        start.inTangent = -kEndHandle * dir;
        start.outTangent = kEndHandle * dir;
        marrow::RopeControlPoint last{.name = "end", .position = end, .phase = r + 1};
        last.inTangent = -kEndHandle * dir;
        last.outTangent = kEndHandle * dir;
        blueprint.path.Add(start);
        blueprint.path.Add(last);
        blueprint.Generate();
        const marrow::RopeId id = solver_.AddRope(blueprint, options);
        ropes_.push_back(id);
        endPins_.push_back(solver_.AddPin(id, {.particle = 0, .targetPosition = end}));
        solver_.AddPin(id, {.particle = blueprint.count() - 1, .targetPosition = post});
        const marrow::RopeCollider sphere{.phase = r + 1};
        // The joint's id is not kept because a post never moves; the knob's is, since Frame has to
        // carry it along with the rope end.
        if (settings_.jointRadius > 0) {
            marrow::RopeCollider joint = sphere;
            joint.radius = settings_.jointRadius;
            joint.position = post;
            solver_.AddCollider(joint);
        }
        if (settings_.knobRadius > 0) {
            marrow::RopeCollider knob = sphere;
            knob.radius = settings_.knobRadius;
            knob.position = end;
            knobs_.push_back(solver_.AddCollider(knob));
        } else {
            // An empty id holds the slot so that knobs_[r] still belongs to rope r.
            knobs_.emplace_back();
        }
        ends_.push_back(end);
        blueprints_.push_back(std::move(blueprint));
    }
}

glm::vec3 TangleRig::PegPosition(int peg) const {
    const float centre = 0.5f * static_cast<float>(settings_.pegCount - 1);
    // Five pegs sit at (i - 2) x 0.38; six, spread by the extra-peg item, at (i - 2.5) x 0.38.
    return kPegRow + glm::vec3(0, 0, (static_cast<float>(peg) - centre) * kPegSpacing);
}

glm::vec3 TangleRig::PostPosition(int post) const {
    // 1.5 is the middle of a four-post row however many ropes are in use: post 0 sits at z -0.57
    // and post 3 at 0.57.
    return kPostRow + glm::vec3(0, 0, (static_cast<float>(post) - 1.5f) * kPegSpacing);
}

void TangleRig::Frame(bool moving) {
    const float dt = 1.0f / settings_.fps;
    for (int r = 0; r < ropeCount(); ++r) {
        // A released rope has lost its pin and knob but keeps its index, hence the lookups before
        // each use.
        if (solver_.Contains(endPins_[r])) solver_.SetPinTarget(endPins_[r], ends_[r]);
        if (solver_.Contains(knobs_[r])) {
            marrow::RopeCollider knob = solver_.collider(knobs_[r]);
            knob.position = ends_[r];
            solver_.SetCollider(knobs_[r], knob);
        }
    }
    // The clock brackets Step alone, leaving pin and knob updates out of solverSeconds_.
    const auto start = std::chrono::steady_clock::now();
    fixedSteps_ += solver_.Step(dt);
    solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames_;
    movingFrames_ += moving;
}

// Handles one phase per call and clamps any overshoot, so a rise at 90 fps takes about 27 calls
// whatever the rounding. Callers must set lifted_, target_ and phase_ first.
bool TangleRig::Carry(float dt) {
    glm::vec3& end = ends_[lifted_];
    const float top = kPegRow.y + kRise;
    switch (phase_) {
        case Phase::Rise:
            end.y += kRise / kRiseTime * dt;
            if (end.y >= top) {
                end.y = top;
                phase_ = target_ >= 0 ? Phase::Slide : Phase::Follow;
            }
            return false;
        // Follow has no exit of its own; WildDrag ends it by setting a target and switching to
        // Slide.
        case Phase::Follow:
            end.z = MoveToward(end.z, finger_, kSlideSpeed * dt);
            return false;
        case Phase::Slide:
            end.z = MoveToward(end.z, PegPosition(target_).z, kSlideSpeed * dt);
            if (end.z == PegPosition(target_).z) phase_ = Phase::Descend;
            return false;
        case Phase::Descend:
            end.y -= kRise / kDescendTime * dt;
            if (end.y <= kPegRow.y) {
                end.y = kPegRow.y;
                phase_ = Phase::Rest;
                return true;
            }
            return false;
        case Phase::Rest:
            return false;
    }
    return false;
}

void TangleRig::Land(int from, int to) {
    // The model moves first, otherwise the particles would be compared with the braid from before
    // the move.
    model_.Move(from, to);
    landing_ = {};
    landing_.from = from;
    landing_.to = to;
    // The judge at 0 s reads the particles as the last physics step left them.
    landing_.braidAgrees = Read().SameAs(model_.braid());
    landing_.modelFree = model_.FreeRopes();
    landing_.judgeFree = Judge();
}

bool TangleRig::Move(int from, int to) {
    // Refuses before touching any state, so a rejected move runs no frames and leaves the last
    // landing as it was.
    if (from == to || model_.RopeOnPeg(from) < 0 || model_.RopeOnPeg(to) >= 0) return false;
    lifted_ = model_.RopeOnPeg(from);
    target_ = to;
    phase_ = Phase::Rise;
    const float dt = 1.0f / settings_.fps;
    while (!Carry(dt)) Frame(true);
    // The loop skips Frame on the call that lands, so judging sees the particles before the final
    // bit of descent reaches the solver; the Frame after it delivers that position.
    Land(from, to);
    Frame(true);
    lifted_ = -1;
    return true;
}

bool TangleRig::WildDrag(int from, float seconds, std::mt19937& random) {
    if (model_.RopeOnPeg(from) < 0) return false;
    lifted_ = model_.RopeOnPeg(from);
    target_ = -1;
    phase_ = Phase::Rise;
    // One spacing beyond the outermost pegs: with five pegs, 0.5 x 6 x 0.38 = 1.14 against 0.76.
    // Drawing from 1.3 times that and clamping puts about 23% of darts exactly at the limits.
    const float reach = 0.5f * static_cast<float>(settings_.pegCount + 1) * kPegSpacing;
    std::uniform_real_distribution<float> anywhere(-reach * 1.3f, reach * 1.3f);
    std::uniform_real_distribution<float> hold(0.02f, 0.25f);
    const float dt = 1.0f / settings_.fps;
    finger_ = ends_[lifted_].z;
    float nextDart = 0;
    // A drag shorter than the rise still runs until the end is at full height, so the later slide
    // never starts from below.
    for (float t = 0; t < seconds || phase_ == Phase::Rise; t += dt) {
        if (t >= nextDart) {
            // The follow target is clamped to the row's range, as the touch handler clamps it.
            finger_ = std::clamp(anywhere(random), -reach, reach);
            nextDart = t + hold(random);
        }
        Carry(dt);
        Frame(true);
    }
    // Let go: the free peg nearest the finger, the lower index on a tie.
    int best = from;
    float bestDistance = 99999;
    for (int p = 0; p < settings_.pegCount; ++p) {
        // The model still has the lifted rope on `from`, so that peg is let through explicitly as
        // a place to return to. With five pegs and the finger at z 0.5, peg 3 (0.12 away) wins, or
        // peg 4 (0.26 away) if 3 is taken.
        if (p != from && model_.RopeOnPeg(p) >= 0) continue;
        const float d = std::abs(PegPosition(p).z - finger_);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    target_ = best;
    phase_ = Phase::Slide;
    while (!Carry(dt)) Frame(true);
    if (best != from) {
        Land(from, best);
    } else {
        // Back on its own peg the rope changes nothing in the model, but the drag may have altered
        // the particles, so the comparison is still recorded.
        landing_ = {from, from, Read().SameAs(model_.braid()), model_.FreeRopes(), Judge()};
    }
    Frame(true);
    lifted_ = -1;
    return true;
}

void TangleRig::Settle(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / settings_.fps) Frame(false);
}

void TangleRig::Release(const std::vector<int>& ropes) {
    std::vector<marrow::RopeLengthCursor> cursors;
    for (int r : ropes) {
        solver_.RemovePin(endPins_[r]);
        if (solver_.Contains(knobs_[r])) solver_.RemoveCollider(knobs_[r]);
        cursors.emplace_back(solver_, ropes_[r]);
        cursors.back().speed = kShrinkSpeed;
    }
    const float dt = 1.0f / settings_.fps;
    // All the ropes shrink side by side, 4 / 90 = 0.044 a frame at 90 fps. They leave the solver
    // only after the last is short enough, because the cursors work on them until then.
    for (bool shrinking = true; shrinking;) {
        shrinking = false;
        for (marrow::RopeLengthCursor& cursor : cursors) {
            if (cursor.RestLength() > kShrunk) {
                cursor.MoveToward(0, dt);
                shrinking = true;
            }
        }
        Frame(false);
    }
    for (int r : ropes) {
        solver_.RemoveRope(ropes_[r]);
        model_.Release(r);
    }
}

Braid TangleRig::Read() const {
    // Ropes in play, in post order (rope order is post order).
    std::vector<std::span<const glm::vec3>> ropes;
    for (int r = 0; r < ropeCount(); ++r) {
        // Released ropes are skipped, closing the gaps: with rope 1 gone, rope 2 is the second
        // strand read.
        if (model_.InPlay(r)) ropes.push_back(solver_.Positions(ropes_[r]));
    }
    return ReadBraid(ropes);
}

std::vector<int> TangleRig::Judge() const {
    std::vector<JudgedRope> ropes;
    for (int r = 0; r < ropeCount(); ++r) {
        JudgedRope& rope = ropes.emplace_back();
        rope.inPlay = model_.InPlay(r);
        // Unlike Read, this keeps a placeholder for a released rope, so entry r stays rope r, and
        // its removed particles are not asked for.
        if (!rope.inPlay) continue;
        rope.endPeg = model_.PegOfRope(r);
        rope.startPost = model_.PostOfRope(r);
        rope.points = solver_.Positions(ropes_[r]);
    }
    return GetRopeOkList(ropes);
}

}  // namespace Morvane
