/*
 * Keeps the list of enabled colliders and answers ray casts from it. OnEnable and OnDisable edit
 * the list, RaycastAll tests the entries in the wanted layers and sorts the hits by distance, and
 * Raycast takes the nearest.
 */
#include "engine/render/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/physics.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {

std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

void Collider::Describe(Describer<Collider>& d) {
    d.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnable() {
    Enabled().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
}

// Returns the live list, so enabling or disabling a collider during a loop over it invalidates the
// iteration.
const std::vector<Collider*>& Collider::All() {
    return Enabled();
}

Object& RaycastHit::object() const {
    return collider->object();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::All()) {
        const int layer = collider->object().layer();
        // Shifting by 32 or more is undefined, hence the range test. Layer 3 tests the value 8, so
        // a mask of 9 lets it through.
        if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) continue;
        if (auto hit = collider->Intersect(ray, maxDistance)) {
            hits.push_back({collider, ray.GetPoint(hit->distance), hit->normal, hit->distance});
        }
    }
    // Hits at equal distance keep the enabling order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace marrow
