/*
 * Ties a scene rope to a solver: it holds the blueprint, options and pins, and keeps a rope in the
 * solver while enabled. Load adds the rope and makes the stored pins; Unload takes the rope out
 * but keeps the pins for the next Load. The accessors work through rope_ when it is loaded and
 * give a fallback when it is not. PushTargets carries the pinned objects' poses to the solver, and
 * RebuildMesh reads positions back to build the tube.
 */
#include "engine/rope/rope_component.h"

#include <algorithm>
#include <cmath>

#include "engine/rope/rope_path_smoother.h"
#include "engine/rope/rope_solver_component.h"
#include "engine/scene/object.h"

namespace marrow {

void RopeComponent::Describe(Describer<RopeComponent>& d) {
    d.Field("phase", &RopeComponent::phase)
        .Field("stretchingScale", &RopeComponent::stretchingScale)
        .Field("maxBending", &RopeComponent::maxBending)
        .Field("contactRadius", &RopeComponent::contactRadius)
        .Field("stretchCompliance", &RopeComponent::stretchCompliance)
        .Field("bendCompliance", &RopeComponent::bendCompliance)
        .Field("sides", &RopeComponent::sides)
        .Field("smoothing", &RopeComponent::smoothing)
        .Field("uvScale", &RopeComponent::uvScale)
        .Field("thicknessScale", &RopeComponent::thicknessScale)
        .Field("outlineWidth", &RopeComponent::outlineWidth)
        .Field("normalizeV", &RopeComponent::normalizeV)
        .Field("uvAnchor", &RopeComponent::uvAnchor)
        .Field("buildMesh", &RopeComponent::buildMesh);
}

// Built from all the option fields, so a setter that sends it also carries over other fields
// written directly since the last send.
RopeOptions RopeComponent::MakeOptions() const {
    RopeOptions o;
    o.phase = phase;
    o.stretchingScale = stretchingScale;
    o.maxBending = maxBending;
    o.contactRadius = contactRadius;
    o.stretchCompliance = stretchCompliance;
    o.bendCompliance = bendCompliance;
    return o;
}

RopeSolver* RopeComponent::solver() const {
    RopeSolverComponent* owner = owner_.get();
    return owner == nullptr ? nullptr : &owner->solver();
}

bool RopeComponent::loaded() const {
    RopeSolver* s = solver();
    return s != nullptr && s->Contains(rope_);
}

// A loaded rope is reset in place under the same rope_. Otherwise it is added now only if the
// component is active; if not, OnEnable does so later.
void RopeComponent::SetBlueprint(const RopeBlueprint& blueprint) {
    blueprint_ = blueprint;
    if (!blueprint_.generated() && blueprint_.path.size() >= 2) blueprint_.Generate();
    if (loaded()) {
        solver()->ResetRope(rope_, blueprint_, transform().localToWorld());
    } else if (isActiveAndEnabled()) {
        Load();
    }
}

void RopeComponent::ResetParticles() {
    if (loaded()) solver()->ResetRope(rope_, blueprint_, transform().localToWorld());
}

void RopeComponent::OnEnable() {
    Load();
}
void RopeComponent::OnDisable() {
    Unload();
}
void RopeComponent::OnDestroy() {
    Unload();
}

void RopeComponent::Load() {
    // Returns early if the rope is already in, so SetBlueprint and OnEnable can both call it; a
    // blueprint with under two particles is not added.
    if (loaded() || blueprint_.count() < 2) return;
    RopeSolverComponent* owner = RopeSolverComponent::Find(object());
    if (owner == nullptr) return;
    owner_ = owner;
    rope_ = owner->solver().AddRope(blueprint_, MakeOptions(), transform().localToWorld());
    if (std::find(owner->ropes_.begin(), owner->ropes_.end(), this) == owner->ropes_.end())
        owner->ropes_.push_back(this);
    // Pins made while the rope was out of the solver come back with it.
    for (ScenePin& p : pins_) {
        // The target may have moved while the rope was out, so its position is read again.
        if (p.target) p.setup.targetPosition = p.target->transform().position();
        p.pin = owner->solver().AddPin(rope_, p.setup);
    }
}

void RopeComponent::Unload() {
    RopeSolverComponent* owner = owner_.get();
    // With owner_ already reset this ends at once, so OnDestroy after OnDisable does no second
    // removal.
    if (owner == nullptr) return;
    if (owner->solver().Contains(rope_)) owner->solver().RemoveRope(rope_);
    std::erase(owner->ropes_, this);
    owner_.reset();
    rope_ = {};
}

// Made while the rope is out, a pin is only stored and the id returned is a default one; Load
// later gives the stored pin its id from the solver, which the caller's copy does not get.
PinId RopeComponent::PinTo(int particle, Object& target, glm::vec3 offset, float compliance,
                           float breakThreshold) {
    RopePinSetup setup;
    setup.particle = particle;
    setup.offset = offset;
    setup.compliance = compliance;
    setup.breakThreshold = breakThreshold;
    setup.targetPosition = target.transform().position();
    setup.targetRotation = target.transform().rotation();
    ScenePin pin{{}, &target, setup};
    if (loaded()) pin.pin = solver()->AddPin(rope_, setup);
    pins_.push_back(pin);
    return pin.pin;
}

void RopeComponent::ClearPins() {
    if (loaded()) solver()->ClearPins(rope_);
    pins_.clear();
}

// Without a solver the stored pins all count, as they wait for Load; with one, only those it still
// holds do.
int RopeComponent::pinCount() const {
    RopeSolver* s = solver();
    return static_cast<int>(std::count_if(pins_.begin(), pins_.end(), [s](const ScenePin& p) {
        return s == nullptr ? true : s->Contains(p.pin);
    }));
}

// Needs the rope to have an owner, since the solver pointer is dereferenced directly.
void RopeComponent::PushTargets() {
    RopeSolver& s = *solver();
    for (ScenePin& p : pins_) {
        if (!s.Contains(p.pin)) continue;
        if (Object* target = p.target.get()) {
            s.SetPinTarget(p.pin, target->transform().position(), target->transform().rotation());
        } else {
            s.RemovePin(p.pin);  // its object is gone: the rope lets go
        }
    }
    // Broken and let-go pins leave the list.
    std::erase_if(pins_, [&s](const ScenePin& p) { return !s.Contains(p.pin); });
}

std::span<const glm::vec3> RopeComponent::Positions() const {
    return loaded() ? solver()->Positions(rope_) : std::span<const glm::vec3>();
}

int RopeComponent::FirstParticle() const {
    return loaded() ? solver()->FirstParticle(rope_) : 0;
}
// With FirstParticle's 0, the -1 makes a loop from first to last run zero times on a rope that is
// not loaded.
int RopeComponent::LastParticle() const {
    return loaded() ? solver()->LastParticle(rope_) : -1;
}
float RopeComponent::RestLength() const {
    return loaded() ? solver()->RestLength(rope_) : 0;
}

void RopeComponent::SetRestLength(float length) {
    if (loaded()) solver()->SetRestLength(rope_, length);
}

RopeLengthCursor RopeComponent::cursor() {
    return loaded() ? RopeLengthCursor(*solver(), rope_) : RopeLengthCursor();
}

RopeOptions RopeComponent::options() const {
    return loaded() ? solver()->options(rope_) : MakeOptions();
}

void RopeComponent::SetPhase(int value) {
    phase = value;
    if (loaded()) solver()->SetOptions(rope_, MakeOptions());
}

void RopeComponent::SetStretchingScale(float scale) {
    stretchingScale = scale;
    if (loaded()) solver()->SetOptions(rope_, MakeOptions());
}

void RopeComponent::SetMaxBending(float bending) {
    maxBending = bending;
    if (loaded()) solver()->SetOptions(rope_, MakeOptions());
}

void RopeComponent::RebuildMesh() {
    if (!buildMesh || !loaded()) return;
    // The cross-section is rebuilt only when its point count differs from sides, with sides below
    // 3 counted as 3.
    if (static_cast<int>(section.points.size()) != std::max(sides, 3)) section = RopeSection::Circle(sides);
    const std::span<const glm::vec3> points = solver()->Positions(rope_);
    const int first = solver()->FirstParticle(rope_);
    // Per-point radius and colour of the blueprint, spread over the smoothed line by position.
    const std::span<const glm::vec3> line = SmoothRopePath(points, smoothing, smooth_, scratch_);
    radii_.resize(line.size());
    colours_.resize(line.size());
    const auto& particles = blueprint_.particles();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float at = line.size() > 1 ? static_cast<float>(i) / static_cast<float>(line.size() - 1) : 0;
        // Maps a line point to the nearest particle by its share of the line: index 20 of 101
        // points is at 0.2, and with 34 positions 0.2 * 33 = 6.6 rounds to 7. The clamp keeps the
        // index inside the blueprint's list, whose count can differ from the solver's, as after
        // growing the rope through a cursor.
        const int k =
            std::clamp(first + static_cast<int>(std::lround(at * static_cast<float>(points.size() - 1))), 0,
                       blueprint_.count() - 1);
        radii_[i] = particles[k].thickness;
        colours_[i] = particles[k].colour;
    }
    RopeTubeSettings settings;
    settings.thicknessScale = thicknessScale;
    settings.uvScale = uvScale;
    settings.outlineWidth = outlineWidth;
    settings.normalizeV = normalizeV;
    settings.uvAnchor = uvAnchor;
    BuildRopeTube(line, radii_, colours_, section, settings, mesh_);
}

}  // namespace marrow
