/*
 * Stores ropes, pins and colliders in slot arrays and edits them between steps; removal marks a
 * slot free and raises its generation, so old handles fail when the slot is reused. A rope's
 * active particles sit at the back of its arrays with spare slots in front: `begin` moves up as
 * the rope shrinks and down as it grows, while `offset` stays put and turns blueprint numbering
 * into slots. Changes to a rope's particles, options or length also clear its sleep state, so the
 * solver simulates it again.
 */
#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/rope/rope_solver_records.h"

namespace marrow {
namespace {

// The bounds test comes first, so a default handle, whose index is the largest 32-bit value, fails
// before it can index the array.
template <class Handle, class Item>
bool Live(const std::vector<Item>& items, Handle h) {
    return h.index < items.size() && items[h.index].alive && items[h.index].generation == h.generation;
}

}  // namespace

// Constructor and destructor are defined here because the vectors of nested records need complete
// types, which the header only declares.
RopeSolver::RopeSolver(RopeSolverSettings settings) : settings_(settings) {}
RopeSolver::~RopeSolver() = default;

// --- ropes ---

RopeSolver::Rope& RopeSolver::Get(RopeId rope) {
    // The reference points into ropes_, so it must not be held across AddRope, which may
    // reallocate the array.
    if (!Live(ropes_, rope)) throw std::invalid_argument("stale rope handle");
    return ropes_[rope.index];
}

const RopeSolver::Rope& RopeSolver::Get(RopeId rope) const {
    if (!Live(ropes_, rope)) throw std::invalid_argument("stale rope handle");
    return ropes_[rope.index];
}

bool RopeSolver::Contains(RopeId rope) const {
    return Live(ropes_, rope);
}

RopeId RopeSolver::AddRope(const RopeBlueprint& blueprint, const RopeOptions& options,
                           const glm::mat4& toSolver) {
    // Checked before a slot is taken, so a refused blueprint leaves ropes_ unchanged.
    if (blueprint.count() < 2) throw std::invalid_argument("a rope blueprint needs at least two particles");
    // The lowest free slot is reused. Its generation was raised at removal, so the new handle
    // differs from the old one.
    std::uint32_t index = 0;
    while (index < ropes_.size() && ropes_[index].alive) ++index;
    if (index == ropes_.size()) ropes_.emplace_back();
    Rope& rope = ropes_[index];
    rope.alive = true;
    // Load reads the phase from the options, so they must be stored first.
    rope.options = options;
    Load(rope, blueprint, toSolver);
    return {index, rope.generation};
}

void RopeSolver::Load(Rope& rope, const RopeBlueprint& blueprint, const glm::mat4& toSolver) {
    const int count = blueprint.count();
    rope.phase = rope.options.phase >= 0 ? rope.options.phase : blueprint.phase();
    rope.capacity = std::max(count, blueprint.pooledParticles);
    // Spare slots go in front, where the cursor works. With 10 particles and a pool of 14, offset
    // is 4: blueprint particle 0 is slot 4, and the first one grown is slot 3, numbered -1.
    rope.offset = rope.capacity - count;
    rope.begin = rope.offset;
    // Rest length that a segment grown at the cursor fills up to; the floor on resolution avoids a
    // division by zero.
    rope.spacing = blueprint.thickness / std::max(blueprint.resolution, 1e-3f);
    const auto n = static_cast<std::size_t>(rope.capacity);
    rope.x.assign(n, glm::vec3(0));
    rope.prev.assign(n, glm::vec3(0));
    rope.v.assign(n, glm::vec3(0));
    rope.reaction.assign(n, glm::vec3(0));
    rope.start.assign(n, glm::vec3(0));
    rope.w.assign(n, blueprint.particles().front().inverseMass);
    rope.wSolve.assign(n, 0);
    rope.rest.assign(n, 0);
    const glm::mat3 linear(toSolver);
    for (int k = 0; k < count; ++k) {
        const RopeBlueprintParticle& p = blueprint.particles()[k];
        const int slot = rope.offset + k;
        rope.x[slot] = rope.prev[slot] = glm::vec3(toSolver * glm::vec4(p.position, 1));
        // Only the 3x3 part applies: a velocity turns and scales with the rope but is not
        // translated.
        rope.v[slot] = linear * p.velocity;
        rope.w[slot] = p.inverseMass;
        // rest[i] belongs to the segment from slot i to i + 1, so the last slot has none and keeps
        // 0.
        if (k + 1 < count) rope.rest[slot] = blueprint.restLengths()[k];
    }
    rope.sleeping = false;
    rope.still = 0;
    rope.maxSpeed = 0;
}

void RopeSolver::RemoveRope(RopeId id) {
    Rope& rope = Get(id);
    // Must run while the rope is still alive: ClearPins ends by waking it, which throws on a stale
    // handle.
    ClearPins(id);
    rope.alive = false;
    ++rope.generation;
}

void RopeSolver::ResetRope(RopeId id, const RopeBlueprint& blueprint, const glm::mat4& toSolver) {
    if (blueprint.count() < 2) throw std::invalid_argument("a rope blueprint needs at least two particles");
    // Options, pins and the handle stay; the pool is sized anew from the given blueprint.
    Load(Get(id), blueprint, toSolver);
}

const RopeOptions& RopeSolver::options(RopeId rope) const {
    return Get(rope).options;
}

void RopeSolver::SetOptions(RopeId id, const RopeOptions& options) {
    Rope& rope = Get(id);
    if (options.phase >= 0) rope.phase = options.phase;
    rope.options = options;
    rope.sleeping = false;
    rope.still = 0;
}

std::span<const glm::vec3> RopeSolver::Positions(RopeId id) const {
    const Rope& rope = Get(id);
    // A view into the rope's own array from the first active slot on. Changing the length moves
    // `begin`, so fetch the span again afterwards.
    return {rope.x.data() + rope.begin, static_cast<std::size_t>(rope.capacity - rope.begin)};
}

std::span<const glm::vec3> RopeSolver::Velocities(RopeId id) const {
    const Rope& rope = Get(id);
    return {rope.v.data() + rope.begin, static_cast<std::size_t>(rope.capacity - rope.begin)};
}

int RopeSolver::FirstParticle(RopeId id) const {
    const Rope& rope = Get(id);
    // 0 after loading, positive once the cursor has dropped particles, negative once it has grown
    // past the blueprint.
    return rope.begin - rope.offset;
}

int RopeSolver::LastParticle(RopeId id) const {
    const Rope& rope = Get(id);
    return rope.capacity - 1 - rope.offset;
}

int RopeSolver::Slot(const Rope& rope, int particle) const {
    const int slot = rope.offset + particle;
    // Slots before `begin` exist in the arrays but are inactive, so they give -1 just like an
    // index past the end.
    return slot >= rope.begin && slot < rope.capacity ? slot : -1;
}

glm::vec3 RopeSolver::Position(RopeId id, int particle) const {
    const Rope& rope = Get(id);
    const int slot = Slot(rope, particle);
    if (slot < 0) throw std::out_of_range("inactive rope particle");
    return rope.x[slot];
}

void RopeSolver::SetParticle(RopeId id, int particle, glm::vec3 position, glm::vec3 velocity) {
    Rope& rope = Get(id);
    const int slot = Slot(rope, particle);
    if (slot < 0) throw std::out_of_range("inactive rope particle");
    // prev moves along with x, so the jump itself does not read as motion; the velocity is the one
    // given.
    rope.x[slot] = rope.prev[slot] = position;
    rope.v[slot] = velocity;
    rope.sleeping = false;
    rope.still = 0;
}

float RopeSolver::RestLength(RopeId id) const {
    const Rope& rope = Get(id);
    float sum = 0;
    for (int i = rope.begin; i + 1 < rope.capacity; ++i) sum += rope.rest[i];
    return sum * rope.options.stretchingScale;
}

float RopeSolver::MaxRestLength(RopeId id) const {
    const Rope& rope = Get(id);
    float sum = 0;
    for (int i = rope.begin; i + 1 < rope.capacity; ++i) sum += rope.rest[i];
    // Each slot before `begin` can add one full spacing, and the first segment can still fill up.
    // With 4 spare slots, spacing 0.1, a sum of 0.95 and a first segment of 0.05, the limit is
    // 0.95 + 0.4 + 0.05 = 1.4 before scaling. A first segment already longer than the spacing adds
    // nothing.
    return (sum + static_cast<float>(rope.begin) * rope.spacing +
            std::max(0.0f, rope.spacing - rope.rest[rope.begin])) *
           rope.options.stretchingScale;
}

void RopeSolver::SetRestLength(RopeId id, float length) {
    Rope& rope = Get(id);
    const float scale = std::max(rope.options.stretchingScale, 1e-6f);
    // Works in unscaled units, as rest[] does; after the loop, `change` is the signed difference
    // still to be applied.
    float change = std::max(length, 0.0f) / scale;
    for (int i = rope.begin; i + 1 < rope.capacity; ++i) change -= rope.rest[i];
    rope.sleeping = false;
    rope.still = 0;
    // Shrinking empties the first segment, then drops its particle and goes on with the next.
    while (change < 0) {
        float& first = rope.rest[rope.begin];
        // Segments of 0.1, 0.1, 0.1 cut to 0.15 start with change -0.15: the first is used up,
        // leaving -0.05, its particle is dropped, and the next shrinks to 0.05.
        if (first + change > 0) {
            first += change;
            return;
        }
        change += first;
        // Two particles always remain, so the shortest rope is one segment of rest length 0.
        if (rope.capacity - rope.begin <= 2) {
            first = 0;
            return;
        }
        first = 0;
        ++rope.begin;
    }
    // Growing fills the first segment to the spacing, then adds a particle where the first one is.
    constexpr float kHair = 1e-6f;  // units; what rounding leaves over is no new particle
    while (change > kHair) {
        float& first = rope.rest[rope.begin];
        const float room = rope.spacing - first;
        // Segments of 0.05, 0.1 grown to 0.25 at spacing 0.1: the first takes 0.05, then a new
        // segment in front takes the other 0.05.
        if (room > kHair) {
            const float take = std::min(room, change);
            first += take;
            change -= take;
            continue;
        }
        if (rope.begin == 0) return;  // the pool is used up
        --rope.begin;
        // The new particle copies its neighbour's position, velocity and inverse mass and starts
        // with rest length 0, so the new segment is not stretched when it appears. The next pass
        // of the loop lengthens it.
        rope.x[rope.begin] = rope.x[rope.begin + 1];
        rope.prev[rope.begin] = rope.prev[rope.begin + 1];
        rope.v[rope.begin] = rope.v[rope.begin + 1];
        rope.w[rope.begin] = rope.w[rope.begin + 1];
        rope.rest[rope.begin] = 0;
    }
}

bool RopeSolver::IsSleeping(RopeId rope) const {
    return Get(rope).sleeping;
}

void RopeSolver::Wake(Rope& rope) {
    rope.sleeping = false;
    rope.still = 0;
}

void RopeSolver::Wake(RopeId id) {
    Rope& rope = Get(id);
    rope.sleeping = false;
    rope.still = 0;
}

int RopeSolver::contactCandidates() const {
    return static_cast<int>(contacts_.size());
}

int RopeSolver::awakeRopes() const {
    int n = 0;
    for (const Rope& rope : ropes_) n += rope.alive && !rope.sleeping;
    return n;
}

// --- pins ---

RopeSolver::Pin& RopeSolver::Get(PinId pin) {
    if (!Live(pins_, pin)) throw std::invalid_argument("stale pin handle");
    return pins_[pin.index];
}

bool RopeSolver::Contains(PinId pin) const {
    return Live(pins_, pin);
}

PinId RopeSolver::AddPin(RopeId rope, const RopePinSetup& setup) {
    // Also checks the handle: a stale rope throws here, before a pin slot is taken.
    Wake(rope);
    std::uint32_t index = 0;
    while (index < pins_.size() && pins_[index].alive) ++index;
    if (index == pins_.size()) pins_.emplace_back();
    Pin& pin = pins_[index];
    pin.alive = true;
    pin.rope = rope;
    pin.particle = setup.particle;
    pin.offset = setup.offset;
    pin.compliance = setup.compliance;
    pin.breakThreshold = setup.breakThreshold;
    // Start and target poses are equal, so a new pin has no movement to sweep, even in a reused
    // slot.
    pin.from = pin.target = setup.targetPosition;
    pin.fromRotation = pin.targetRotation = setup.targetRotation;
    return {index, pin.generation};
}

void RopeSolver::RemovePin(PinId id) {
    Pin& pin = Get(id);
    if (Contains(pin.rope)) Wake(pin.rope);
    pin.alive = false;
    ++pin.generation;
}

void RopeSolver::ClearPins(RopeId rope) {
    for (Pin& pin : pins_) {
        // The whole handle is compared, so pins of an earlier rope in the same slot do not match.
        if (pin.alive && pin.rope == rope) {
            pin.alive = false;
            ++pin.generation;
        }
    }
    Wake(rope);
}

void RopeSolver::SetPinTarget(PinId id, glm::vec3 position, glm::quat rotation) {
    Pin& pin = Get(id);
    // The start pose is left alone, so the difference between the two is what the next fixed step
    // sweeps.
    pin.target = position;
    pin.targetRotation = rotation;
}

// --- colliders ---

RopeSolver::Collider& RopeSolver::Get(ColliderId collider) {
    if (!Live(colliders_, collider)) throw std::invalid_argument("stale collider handle");
    return colliders_[collider.index];
}

const RopeSolver::Collider& RopeSolver::Get(ColliderId collider) const {
    if (!Live(colliders_, collider)) throw std::invalid_argument("stale collider handle");
    return colliders_[collider.index];
}

bool RopeSolver::Contains(ColliderId collider) const {
    return Live(colliders_, collider);
}

ColliderId RopeSolver::AddCollider(const RopeCollider& shape) {
    std::uint32_t index = 0;
    while (index < colliders_.size() && colliders_[index].alive) ++index;
    if (index == colliders_.size()) colliders_.emplace_back();
    Collider& collider = colliders_[index];
    collider.alive = true;
    collider.shape = shape;
    // Starts at rest: without this, a reused slot would sweep from the pose of its former
    // collider.
    collider.fromPosition = shape.position;
    collider.fromRotation = shape.rotation;
    return {index, collider.generation};
}

void RopeSolver::RemoveCollider(ColliderId id) {
    Collider& collider = Get(id);
    collider.alive = false;
    ++collider.generation;
}

const RopeCollider& RopeSolver::collider(ColliderId id) const {
    return Get(id).shape;
}

void RopeSolver::SetCollider(ColliderId id, const RopeCollider& value) {
    RopeCollider& shape = Get(id).shape;
    // Compared before the assignment below overwrites the old values.
    const bool changed = shape.shape != value.shape || shape.radius != value.radius ||
                         shape.halfHeight != value.halfHeight || shape.phase != value.phase ||
                         shape.enabled != value.enabled;
    // fromPosition and fromRotation keep the old pose, which gives the sweep its start.
    shape = value;
    // A new shape or phase may let sleeping ropes fall, or push them; a mere move is swept.
    if (changed) {
        for (Rope& rope : ropes_) Wake(rope);
    }
}

}  // namespace marrow
