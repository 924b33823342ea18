/*
 * Cuts corners level by level, swapping two caller-owned buffers; `points` must not view either of
 * them.
 */
#include "engine/rope/rope_path_smoother.h"

namespace marrow {

std::span<const glm::vec3> SmoothRopePath(std::span<const glm::vec3> points, int levels,
                                          std::vector<glm::vec3>& out, std::vector<glm::vec3>& scratch) {
    out.assign(points.begin(), points.end());
    // Two points have no corner, and an empty line must not reach front().
    for (int level = 0; level < levels && out.size() > 2; ++level) {
        scratch.clear();
        scratch.push_back(out.front());
        // Each level turns n points into 2n - 2: 0, 4, 8 becomes 0, 3, 5, 8.
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            const glm::vec3 a = out[i], b = out[i + 1];
            // The end sides keep their end point and cut only the inner corner.
            if (i > 0) scratch.push_back(0.75f * a + 0.25f * b);
            if (i + 2 < out.size()) scratch.push_back(0.25f * a + 0.75f * b);
        }
        scratch.push_back(out.back());
        out.swap(scratch);
    }
    return out;
}

}  // namespace marrow
