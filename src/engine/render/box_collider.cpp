/*
 * Intersects a ray with a box by the slab method: in local space, each axis narrows the span of t
 * in which the ray lies between two faces. The last axis to raise tNear gives the face that was
 * hit.
 */
#include "engine/render/box_collider.h"

#include <cmath>
#include <limits>

#include "engine/scene/object.h"

namespace marrow {

void BoxCollider::Describe(Describer<BoxCollider>& d) {
    d.Inherit<Collider>().Field("size", &BoxCollider::size);
}

std::optional<ColliderHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // In the box's local space the direction keeps its length in world units per t, so t stays a
    // world distance.
    const glm::mat4 toLocal = transform().worldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1)) - center;
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
    const glm::vec3 half = size * 0.5f;
    float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
    int axis = 0;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it either misses outright or leaves
        // the span unchanged.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        // With half 1, o -5 and d 1, t0 is 4 and t1 is 6: entry through the negative face.
        float t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    // A ray that starts inside the box has a negative tNear and counts as a miss.
    if (tNear < 0 || tNear > maxDistance) return std::nullopt;
    glm::vec3 localNormal(0);
    localNormal[axis] = sign;
    const glm::vec3 normal = glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0)));
    return ColliderHit{tNear, normal};
}

}  // namespace marrow
