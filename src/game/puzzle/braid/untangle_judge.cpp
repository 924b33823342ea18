/*
 * Judges each rope in play against each other one by two tests, the order of ends and starts first
 * and then the winding seen from above. GetRopeOkList runs CheckRope on each index, and CheckRope
 * stops at the first rope that fails either test. Nothing is stored or changed between calls, so
 * the result depends on the given ropes alone.
 */
#include "game/puzzle/braid/untangle_judge.h"

#include <cmath>

#include "engine/scene/log.h"

namespace Morvane {
namespace {

glm::vec3 Flat(glm::vec3 p) {
    return {p.x, 0, p.z};
}

}  // namespace

glm::vec3 GetPosByRatio(std::span<const glm::vec3> list, float ratio) {
    // Rounds down: 10 entries at ratio 0.5 give entry 4, and ratio 1 gives the last. The list must
    // not be empty, since count - 1 would wrap.
    const auto index = static_cast<std::size_t>(std::floor(static_cast<float>(list.size() - 1) * ratio));
    return list[std::min(index, list.size() - 1)];
}

bool RopeEndsInStartOrder(int endA, int startA, int endB, int startB) {
    // Equal pegs or equal posts pass, as neither strict pair then holds.
    return !((endA < endB && startB < startA) || (endB < endA && startA < startB));
}

bool CheckRopeNoTwist(std::span<const glm::vec3> rope1, std::span<const glm::vec3> rope2,
                      std::string_view name1, std::string_view name2) {
    if (rope1.size() < 2) marrow::LogWarning(" {0}, posList1.Count {1} ", name1, rope1.size());
    if (rope2.size() < 2) marrow::LogWarning(" {0}, posList2.Count {1} ", name2, rope2.size());
    // A rope without any particle cannot wind about anything.
    if (rope1.empty() || rope2.empty()) return true;
    const glm::vec3 p0 = Flat(rope1.front()), q0 = Flat(rope2.front());
    for (int k = 1; k <= kTwistSamples; ++k) {
        const float t = static_cast<float>(k) / kTwistSamples;
        const glm::vec3 p = Flat(GetPosByRatio(rope1, t));
        const glm::vec3 q = Flat(GetPosByRatio(rope2, t));
        // With Y flattened to 0 both products point along Y, so their dot product is positive
        // exactly when p0 and p lie on opposite sides of the line from q0 to q.
        const glm::vec3 u = glm::cross(p0 - q0, q - q0);
        const glm::vec3 v = glm::cross(q - q0, p - q0);
        if (glm::dot(u, v) > kTwistTolerance) return false;
    }
    return true;
}

bool CheckRope(std::span<const JudgedRope> ropes, int index) {
    const JudgedRope& rope = ropes[index];
    if (!rope.inPlay) return false;
    for (int j = 0; j < static_cast<int>(ropes.size()); ++j) {
        const JudgedRope& other = ropes[j];
        if (j == index || !other.inPlay) continue;
        if (!RopeEndsInStartOrder(rope.endPeg, rope.startPost, other.endPeg, other.startPost)) return false;
        if (!CheckRopeNoTwist(rope.points, other.points, rope.name, other.name)) return false;
    }
    return true;
}

std::vector<int> GetRopeOkList(std::span<const JudgedRope> ropes) {
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(ropes.size()); ++i) {
        if (CheckRope(ropes, i)) free.push_back(i);
    }
    return free;
}

}  // namespace Morvane
