// Ray casts against the colliders of the loaded scenes.
//
// Layer masks have bit n set for layer n. The default mask hits every layer but "IgnoreRaycast" (2).
// Triggers are hit too: the game's colliders exist only to be pressed.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/ray.h"

namespace marrow {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;

    Object& object() const;
};

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
};

}  // namespace marrow
