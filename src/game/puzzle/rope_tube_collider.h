// What a press hits when the scissors look for a rope: the tube the rope is drawn as, taken as a
// chain of capsules around the rope's active particles, as thick as the rope is drawn.
//
// The board adds one to each rope still in play when the scissors are used, enables them for one
// ray cast on the rope layer and disables them again, so they cost nothing the rest of the time.
#pragma once

#include <string_view>

#include "engine/render/collider.h"

namespace Morvane {

class RopeTubeCollider : public marrow::Collider {
public:
    static constexpr std::string_view kTypeName = "Morvane.RopeTubeCollider";
    static void Describe(marrow::Describer<RopeTubeCollider>& d);

    // The nearest entry into any segment's capsule; the rope's particles are in world space.
    std::optional<marrow::ColliderHit> Intersect(const marrow::Ray& ray, float maxDistance) const override;
};

}  // namespace Morvane
