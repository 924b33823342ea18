#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

namespace marrow {
namespace {

// Closest points of segments p0-p1 and q0-q1: parameters s on the first, t on the second.
void ClosestOnSegments(glm::vec3 p0, glm::vec3 p1, glm::vec3 q0, glm::vec3 q1, float& s, float& t) {
    const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float kTiny = 1e-12f;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
        return;
    }
    if (a <= kTiny) {
        s = 0;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    const float b = glm::dot(d1, d2);
    const float denom = a * e - b * b;
    // Parallel segments (denom 0) take any s; the clamp of t below then fixes a fair pair.
    s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.5f;
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

// Units every contact candidate reaches beyond the contact radii, whatever the speeds.
constexpr float kContactMargin = 0.01f;

template <class Handle, class Item>
bool Live(const std::vector<Item>& items, Handle h) {
    return h.index < items.size() && items[h.index].alive && items[h.index].generation == h.generation;
}

}  // namespace

struct RopeSolver::Rope {
    bool alive = false;
    std::uint32_t generation = 0;
    RopeOptions options;
    int phase = 0;
    int capacity = 0;       // slots in the pool
    int offset = 0;         // slot of blueprint particle 0
    int begin = 0;          // first active slot; the active part runs to capacity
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

RopeSolver::RopeSolver(RopeSolverSettings settings) : settings_(settings) {}
RopeSolver::~RopeSolver() = default;

// --- ropes ---

RopeSolver::Rope& RopeSolver::Get(RopeId rope) {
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
    if (blueprint.count() < 2) throw std::invalid_argument("a rope blueprint needs at least two particles");
    std::uint32_t index = 0;
    while (index < ropes_.size() && ropes_[index].alive) ++index;
    if (index == ropes_.size()) ropes_.emplace_back();
    Rope& rope = ropes_[index];
    rope.alive = true;
    rope.options = options;
    Load(rope, blueprint, toSolver);
    return {index, rope.generation};
}

void RopeSolver::Load(Rope& rope, const RopeBlueprint& blueprint, const glm::mat4& toSolver) {
    const int count = blueprint.count();
    rope.phase = rope.options.phase >= 0 ? rope.options.phase : blueprint.phase();
    rope.capacity = std::max(count, blueprint.pooledParticles);
    rope.offset = rope.capacity - count;
    rope.begin = rope.offset;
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
        rope.v[slot] = linear * p.velocity;
        rope.w[slot] = p.inverseMass;
        if (k + 1 < count) rope.rest[slot] = blueprint.restLengths()[k];
    }
    rope.sleeping = false;
    rope.still = 0;
    rope.maxSpeed = 0;
}

void RopeSolver::RemoveRope(RopeId id) {
    Rope& rope = Get(id);
    ClearPins(id);
    rope.alive = false;
    ++rope.generation;
}

void RopeSolver::ResetRope(RopeId id, const RopeBlueprint& blueprint, const glm::mat4& toSolver) {
    if (blueprint.count() < 2) throw std::invalid_argument("a rope blueprint needs at least two particles");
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
    return {rope.x.data() + rope.begin, static_cast<std::size_t>(rope.capacity - rope.begin)};
}

std::span<const glm::vec3> RopeSolver::Velocities(RopeId id) const {
    const Rope& rope = Get(id);
    return {rope.v.data() + rope.begin, static_cast<std::size_t>(rope.capacity - rope.begin)};
}

int RopeSolver::FirstParticle(RopeId id) const {
    const Rope& rope = Get(id);
    return rope.begin - rope.offset;
}

int RopeSolver::LastParticle(RopeId id) const {
    const Rope& rope = Get(id);
    return rope.capacity - 1 - rope.offset;
}

int RopeSolver::Slot(const Rope& rope, int particle) const {
    const int slot = rope.offset + particle;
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
    return (sum + static_cast<float>(rope.begin) * rope.spacing +
            std::max(0.0f, rope.spacing - rope.rest[rope.begin])) *
           rope.options.stretchingScale;
}

void RopeSolver::SetRestLength(RopeId id, float length) {
    Rope& rope = Get(id);
    const float scale = std::max(rope.options.stretchingScale, 1e-6f);
    float change = std::max(length, 0.0f) / scale;
    for (int i = rope.begin; i + 1 < rope.capacity; ++i) change -= rope.rest[i];
    rope.sleeping = false;
    rope.still = 0;
    // Shrinking empties the first segment, then drops its particle and goes on with the next.
    while (change < 0) {
        float& first = rope.rest[rope.begin];
        if (first + change > 0) {
            first += change;
            return;
        }
        change += first;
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
        if (room > kHair) {
            const float take = std::min(room, change);
            first += take;
            change -= take;
            continue;
        }
        if (rope.begin == 0) return;  // the pool is used up
        --rope.begin;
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
        if (pin.alive && pin.rope == rope) {
            pin.alive = false;
            ++pin.generation;
        }
    }
    Wake(rope);
}

void RopeSolver::SetPinTarget(PinId id, glm::vec3 position, glm::quat rotation) {
    Pin& pin = Get(id);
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
    const bool changed = shape.shape != value.shape || shape.radius != value.radius ||
                         shape.halfHeight != value.halfHeight || shape.phase != value.phase ||
                         shape.enabled != value.enabled;
    shape = value;
    // A new shape or phase may let sleeping ropes fall, or push them; a mere move is swept.
    if (changed) {
        for (Rope& rope : ropes_) Wake(rope);
    }
}

// --- time ---

int RopeSolver::Step(float dt) {
    const float step = settings_.frameStep;
    owed_ += std::max(dt, 0.0f);
    // A hair of tolerance so that dt = step runs exactly one step despite rounding.
    int frames = static_cast<int>(std::floor(owed_ / step + 1e-3f));
    owed_ = std::max(0.0f, owed_ - static_cast<float>(frames) * step);
    if (frames > settings_.maxFramesPerStep) frames = settings_.maxFramesPerStep;
    for (int j = 0; j < frames; ++j) {
        // Targets given once for this whole call are swept evenly over its fixed steps.
        const float f0 = static_cast<float>(j) / static_cast<float>(frames);
        const float f1 = static_cast<float>(j + 1) / static_cast<float>(frames);
        for (Pin& pin : pins_) {
            if (!pin.alive) continue;
            const glm::vec3 p0 = glm::mix(pin.from, pin.target, f0);
            const glm::vec3 p1 = glm::mix(pin.from, pin.target, f1);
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
        Prepare();
        FindContacts();
        const int n = std::max(settings_.substeps, 1);
        const float h = step / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            substepIndex_ = k;
            Substep(h, static_cast<float>(k + 1) / static_cast<float>(n));
        }
        Finish();
    }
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

void RopeSolver::StepFixed() {
    owed_ = 0;
    Step(settings_.frameStep);
}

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
        if (travel > 0 || (pin.compliance <= 0 && glm::length(rope.x[pin.slot] - pin.a) > 1e-5f)) {
            rope.sleeping = false;
            rope.still = 0;
        }
        if (pin.compliance <= 0) rope.wSolve[pin.slot] = 0;
    }
}

void RopeSolver::FindContacts() {
    segments_.clear();
    contacts_.clear();
    colliderContacts_.clear();
    const float step = settings_.frameStep;
    bool anyAwake = false, anyAsleep = false;
    for (int r = 0; r < static_cast<int>(ropes_.size()); ++r) {
        Rope& rope = ropes_[r];
        if (!rope.alive) continue;
        anyAwake |= !rope.sleeping;
        anyAsleep |= rope.sleeping;
        // Each segment reaches as far as its particles may move in this step: half again their
        // speed, half the way its pins travel, and a margin. The margin keeps resting contacts on
        // the list even between sleeping ropes, so that a rope woken while pressed against
        // another never loses the contact that holds it. A contact missed by a sudden start is
        // found a step later, long before a rope could pass through another.
        for (int i = rope.begin; i + 1 < rope.capacity; ++i) {
            float sweep = kContactMargin;
            if (!rope.sleeping) {
                const float speed2 =
                    std::max(glm::dot(rope.v[i], rope.v[i]), glm::dot(rope.v[i + 1], rope.v[i + 1]));
                sweep += 1.5f * std::sqrt(speed2) * step + 0.5f * rope.pinTravel;
            }
            const float grow = rope.options.contactRadius + sweep;
            const glm::vec3 lo = glm::min(rope.x[i], rope.x[i + 1]) - grow;
            const glm::vec3 hi = glm::max(rope.x[i], rope.x[i + 1]) + grow;
            segments_.push_back({lo.x, hi.x, lo, hi, r, i, sweep});
        }
    }
    // A board at rest costs nothing here.
    if (anyAwake) SweepSegments(anyAsleep);
    FindColliderContacts();
}

void RopeSolver::SweepSegments(bool anyAsleep) {
    const float step = settings_.frameStep;
    std::sort(segments_.begin(), segments_.end(),
              [](const Segment& a, const Segment& b) { return a.minX < b.minX; });
    // Room for a crowded board at once, so that candidate lists rarely grow while stepping.
    if (contacts_.capacity() < 4 * segments_.size()) contacts_.reserve(4 * segments_.size());
    // Two sweeps: the first wakes sleeping ropes that a moving rope may touch (one merely lying
    // against a resting neighbour stays asleep and holds still for it), the second lists the pairs
    // whose segments are near enough to touch within this step.
    for (int pass = anyAsleep ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const Segment& a = segments_[i];
            for (std::size_t j = i + 1; j < segments_.size() && segments_[j].minX <= a.maxX; ++j) {
                const Segment& b = segments_[j];
                if (a.rope == b.rope) continue;
                Rope& ra = ropes_[a.rope];
                Rope& rb = ropes_[b.rope];
                if (ra.phase == rb.phase) continue;
                if (a.hi.y < b.lo.y || b.hi.y < a.lo.y || a.hi.z < b.lo.z || b.hi.z < a.lo.z) continue;
                if (pass == 0) {
                    if (ra.sleeping && rb.maxSpeed + rb.pinTravel / step > settings_.sleepSpeed) Wake(ra);
                    if (rb.sleeping && ra.maxSpeed + ra.pinTravel / step > settings_.sleepSpeed) Wake(rb);
                    continue;
                }
                if (ra.sleeping && rb.sleeping) continue;
                const glm::vec3 a0 = ra.x[a.slot], a1 = ra.x[a.slot + 1];
                const glm::vec3 b0 = rb.x[b.slot], b1 = rb.x[b.slot + 1];
                float sa, tb;
                ClosestOnSegments(a0, a1, b0, b1, sa, tb);
                const glm::vec3 gap = a0 + sa * (a1 - a0) - (b0 + tb * (b1 - b0));
                const float reach = ra.options.contactRadius + rb.options.contactRadius + a.sweep + b.sweep;
                if (glm::dot(gap, gap) < reach * reach) contacts_.push_back({a.rope, a.slot, b.rope, b.slot});
            }
        }
    }
}

void RopeSolver::FindColliderContacts() {
    const float step = settings_.frameStep;
    for (int c = 0; c < static_cast<int>(colliders_.size()); ++c) {
        const Collider& collider = colliders_[c];
        if (!collider.alive || !collider.shape.enabled) continue;
        const RopeCollider& s = collider.shape;
        const bool plane = s.shape == RopeColliderShape::HalfSpace;
        const float reach = s.radius + (s.shape == RopeColliderShape::Capsule ? s.halfHeight : 0);
        const glm::vec3 lo = glm::min(collider.a, collider.b) - reach;
        const glm::vec3 hi = glm::max(collider.a, collider.b) + reach;
        const bool moving = collider.a != collider.b || collider.ra != collider.rb;
        for (int r = 0; r < static_cast<int>(ropes_.size()); ++r) {
            Rope& rope = ropes_[r];
            if (!rope.alive || (s.phase != 0 && s.phase == rope.phase)) continue;
            const float grow = rope.options.contactRadius + 1.2f * rope.maxSpeed * step + 0.005f;
            for (int i = rope.begin; i < rope.capacity; ++i) {
                const glm::vec3 p = rope.x[i];
                bool near = false;
                if (plane) {
                    const glm::vec3 n = collider.rb * glm::vec3(0, 1, 0);
                    near = glm::dot(p - collider.b, n) < grow + glm::length(collider.b - collider.a);
                } else {
                    near = glm::all(glm::greaterThan(p + grow, lo)) && glm::all(glm::lessThan(p - grow, hi));
                }
                if (!near) continue;
                if (rope.sleeping) {
                    if (!moving) continue;
                    Wake(rope);
                }
                colliderContacts_.push_back({c, r, i});
            }
        }
    }
}

void RopeSolver::Substep(float h, float alpha) {
    const glm::vec3 dv = settings_.gravity * h;
    const float keep = std::max(0.0f, 1 - settings_.damping * h);
    for (Rope& rope : ropes_) {
        if (!rope.alive || rope.sleeping) continue;
        for (int i = rope.begin; i < rope.capacity; ++i) {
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
        if (wa == 0) rope.reaction[i] -= dl * n;
        if (wb == 0) rope.reaction[i + 1] += dl * n;
    }
}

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

void RopeSolver::SolveContacts() {
    for (const Contact& c : contacts_) {
        Rope& a = ropes_[c.ropeA];
        Rope& b = ropes_[c.ropeB];
        glm::vec3& a0 = a.x[c.slotA];
        glm::vec3& a1 = a.x[c.slotA + 1];
        glm::vec3& b0 = b.x[c.slotB];
        glm::vec3& b1 = b.x[c.slotB + 1];
        const float reach = a.options.contactRadius + b.options.contactRadius;
        float s, t;
        ClosestOnSegments(a0, a1, b0, b1, s, t);
        const glm::vec3 pa = a0 + s * (a1 - a0), pb = b0 + t * (b1 - b0);
        glm::vec3 d = pa - pb;
        const float dist2 = glm::dot(d, d);
        if (dist2 >= reach * reach) continue;
        const float wa0 = a.sleeping ? 0 : a.wSolve[c.slotA] * (1 - s);
        const float wa1 = a.sleeping ? 0 : a.wSolve[c.slotA + 1] * s;
        const float wb0 = b.sleeping ? 0 : b.wSolve[c.slotB] * (1 - t);
        const float wb1 = b.sleeping ? 0 : b.wSolve[c.slotB + 1] * t;
        const float wsum = wa0 * (1 - s) + wa1 * s + wb0 * (1 - t) + wb1 * t;
        if (wsum <= 0) continue;
        float dist = std::sqrt(dist2);
        if (dist < 1e-7f) {
            // Centre lines meet: part them across both segments (upward when those are parallel).
            d = glm::cross(a1 - a0, b1 - b0);
            if (glm::dot(d, d) < 1e-12f) d = glm::vec3(0, 1, 0);
            dist = 0;
        }
        const glm::vec3 n = glm::normalize(d);
        const float dl = (reach - dist) / wsum;
        a0 += wa0 * dl * n;
        a1 += wa1 * dl * n;
        b0 -= wb0 * dl * n;
        b1 -= wb1 * dl * n;
    }
}

void RopeSolver::SolveColliders(float alpha) {
    for (const ColliderContact& cc : colliderContacts_) {
        const Collider& collider = colliders_[cc.collider];
        Rope& rope = ropes_[cc.rope];
        if (rope.wSolve[cc.slot] == 0) continue;
        const RopeCollider& s = collider.shape;
        const glm::vec3 centre = glm::mix(collider.a, collider.b, alpha);
        const glm::quat turn = glm::slerp(collider.ra, collider.rb, alpha);
        glm::vec3& p = rope.x[cc.slot];
        const float r = rope.options.contactRadius;
        if (s.shape == RopeColliderShape::HalfSpace) {
            const glm::vec3 n = turn * glm::vec3(0, 1, 0);
            const float depth = glm::dot(p - centre, n) - r;
            if (depth < 0) p -= depth * n;
            continue;
        }
        glm::vec3 nearest = centre;
        if (s.shape == RopeColliderShape::Capsule) {
            const glm::vec3 axis = turn * glm::vec3(0, s.halfHeight, 0);
            const float len2 = glm::dot(axis, axis);
            const float t = len2 > 0 ? std::clamp(glm::dot(p - centre, axis) / len2, -1.0f, 1.0f) : 0;
            nearest = centre + t * axis;
        }
        const glm::vec3 d = p - nearest;
        const float dist = glm::length(d);
        const float reach = s.radius + r;
        if (dist >= reach) continue;
        p = nearest + (dist > 1e-7f ? d / dist : glm::vec3(0, 1, 0)) * reach;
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
                force = -dl / h2;
            }
        } else {
            force = glm::length(rope.reaction[pin.slot]) / h2;
        }
        if (force > pin.breakThreshold) {
            pin.alive = false;
            ++pin.generation;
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
        rope.maxSpeed = std::sqrt(furthest2) / step;
        if (rope.maxSpeed < settings_.sleepSpeed && rope.pinTravel == 0) {
            rope.still += step;
            if (rope.still >= settings_.sleepDelay) {
                rope.sleeping = true;
                rope.maxSpeed = 0;
                std::fill(rope.v.begin() + rope.begin, rope.v.end(), glm::vec3(0));
            }
        } else {
            rope.still = 0;
        }
    }
}

}  // namespace marrow
