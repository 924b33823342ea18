// Handles to what a solver holds. A handle knows when it is stale: after its rope, pin or collider
// is removed (and its slot reused) the solver no longer accepts it.
#pragma once

#include <cstdint>

namespace marrow {

template <class Tag>
struct RopeHandle {
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;
    bool valid() const { return index != kNone; }
    friend bool operator==(RopeHandle a, RopeHandle b) = default;
};

using RopeId = RopeHandle<struct RopeTag>;
using PinId = RopeHandle<struct PinTag>;
using ColliderId = RopeHandle<struct ColliderTag>;

}  // namespace marrow
