#include "game/puzzle/braid/braid_reader.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace Morvane {
namespace {

// Where the rope passes the plane X = x, searched from its post; its nearest end when it does not.
glm::vec3 Cut(std::span<const glm::vec3> rope, float x) {
    for (std::size_t i = rope.size() - 1; i > 0; --i) {
        const glm::vec3 a = rope[i], b = rope[i - 1];
        if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x) return a + (b - a) * ((x - a.x) / (b.x - a.x));
    }
    return std::abs(rope.front().x - x) < std::abs(rope.back().x - x) ? rope.front() : rope.back();
}

}  // namespace

Braid ReadBraid(std::span<const std::span<const glm::vec3>> given) {
    const int n = static_cast<int>(given.size());
    Braid braid(n);
    if (n < 2) return braid;
    // A small fold back along X (a slack rope draped over another) would cut a plane three times;
    // flattening it, so that X never grows from the rope end to the post, keeps every cut single.
    std::vector<std::vector<glm::vec3>> flat(n);
    std::vector<std::span<const glm::vec3>> ropes(n);
    for (int r = 0; r < n; ++r) {
        flat[r].assign(given[r].begin(), given[r].end());
        for (std::size_t i = 1; i < flat[r].size(); ++i)
            flat[r][i].x = std::min(flat[r][i].x, flat[r][i - 1].x);
        ropes[r] = flat[r];
    }
    float from = -std::numeric_limits<float>::infinity(), to = std::numeric_limits<float>::infinity();
    for (const auto& rope : ropes) {
        from = std::max(from, rope.back().x);
        to = std::min(to, rope.front().x);
    }
    std::vector<int> order(n);  // place -> rope, at the last cut
    std::iota(order.begin(), order.end(), 0);
    std::vector<glm::vec3> at(n);
    for (int c = 0; c <= kBraidReadCuts; ++c) {
        // The cuts stay a hair inside the span, where every rope is pinned apart from the others.
        const float f = (static_cast<float>(c) + 0.5f) / (kBraidReadCuts + 1);
        const float x = from + (to - from) * f;
        for (int r = 0; r < n; ++r) at[r] = Cut(ropes[r], x);
        // Bubble the old order into the new one; every swap of neighbours is one crossing.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int k = 0; k + 1 < n; ++k) {
                const int lower = order[k], upper = order[k + 1];
                if (at[lower].z <= at[upper].z) continue;
                braid.Append(at[lower].y > at[upper].y ? k + 1 : -(k + 1));
                std::swap(order[k], order[k + 1]);
                swapped = true;
            }
        }
    }
    return braid;
}

}  // namespace Morvane
