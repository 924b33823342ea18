// Contacts of the solver: candidates found once a fixed step from the segments' swept bounds, then
// solved each substep, rope against rope and rope against collider.
#include <algorithm>
#include <cmath>

#include "engine/rope/rope_solver.h"
#include "engine/rope/rope_solver_records.h"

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

}  // namespace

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
            // Centre lines meet: push them apart across both segments (upward when those are parallel).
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

}  // namespace marrow
