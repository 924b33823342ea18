/*
 * Finds where a ray first enters a rope by testing a capsule for each pair of neighbouring
 * particles and keeping the smallest distance, then works out the normal from the winning segment.
 */
#include "game/puzzle/rope_tube_collider.h"

#include <glm/glm.hpp>

#include "engine/render/shape_math.h"
#include "engine/rope/rope_component.h"
#include "engine/scene/object.h"
#include "game/puzzle/rope_renderer.h"

namespace Morvane {

void RopeTubeCollider::Describe(marrow::Describer<RopeTubeCollider>& d) {
    d.Inherit<marrow::Collider>();
}

std::optional<marrow::ColliderHit> RopeTubeCollider::Intersect(const marrow::Ray& ray,
                                                               float maxDistance) const {
    const auto* rope = object().Get<marrow::RopeComponent>();
    if (rope == nullptr || !rope->loaded()) return std::nullopt;
    const std::span<const glm::vec3> points = rope->Positions();
    const auto* renderer = object().Get<RopeRenderer>();
    // Asking the renderer keeps the hit shape equal to the drawn tube when tubeRadius overrides
    // the blueprint's thickness.
    const float radius =
        renderer != nullptr ? renderer->DrawnRadius() : rope->blueprint().thickness * rope->thicknessScale;
    float best = -1;
    std::size_t bestSegment = 0;
    // Written as i + 1 so that an empty rope runs no pass; size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float t = marrow::CapsuleRoot(ray.origin, ray.direction, points[i], points[i + 1], radius);
        if (t >= 0 && (best < 0 || t < best)) {
            best = t;
            bestSegment = i;
        }
    }
    if (points.size() == 1) best = marrow::SphereRoot(ray.origin, ray.direction, points[0], radius);
    if (best < 0 || best > maxDistance) return std::nullopt;
    // The normal points from the segment's axis to the hit.
    const glm::vec3 hit = ray.GetPoint(best);
    const glm::vec3 a = points[bestSegment];
    const glm::vec3 b = points.size() > 1 ? points[bestSegment + 1] : a;
    const glm::vec3 ab = b - a;
    // For a = 0, b = 2 and a hit at 3 on one axis, 6 / 4 = 1.5 is clamped to 1, so the normal
    // starts from b, the round cap. A segment of no length uses a.
    const float along =
        glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(hit - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    const glm::vec3 out = hit - (a + ab * along);
    return marrow::ColliderHit{best, glm::length(out) > 0 ? glm::normalize(out) : -ray.direction};
}

}  // namespace Morvane
