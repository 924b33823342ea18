// The rules that decide, from the ropes' particles, which ropes are untangled. They need no scene:
// the board calls them on its ropes, the level tool on stored blueprints.
//
// A rope is free when, against every other rope still in play, its rope end stands in the same
// order as its start post (order test) and its body does not wind about the other rope as seen
// from above (twist test). The last rope in play is always free.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace Morvane {

// Samples of the twist test along each rope, and the least cross-product agreement that counts
// as a twist (units^4).
constexpr int kTwistSamples = 24;
constexpr float kTwistTolerance = 1e-5f;

// The entry at floor((count - 1) x ratio).
glm::vec3 GetPosByRatio(std::span<const glm::vec3> list, float ratio);

// The order test: false when the rope ends (peg indexes) stand in the other order than the start
// posts (post indexes).
bool RopeEndsInStartOrder(int endA, int startA, int endB, int startB);

// The twist test of rope1 (the one judged) against rope2. Points are in particle order, the first
// at the rope end; only X and Z are read. False when, at one of 24 samples, the first point of
// rope1 and its sample lie on opposite sides of the line through rope2's first point and sample.
// A rope with fewer than 2 points is reported by a warning naming it.
bool CheckRopeNoTwist(std::span<const glm::vec3> rope1, std::span<const glm::vec3> rope2,
                      std::string_view name1 = {}, std::string_view name2 = {});

struct JudgedRope {
    int endPeg = 0;                     // peg index its rope end stands on
    int startPost = 0;                  // its start post index
    std::span<const glm::vec3> points;  // active particles, from the rope end to the post
    bool inPlay = true;
    std::string_view name;  // for warnings
};

// Whether rope `index` is free against every other rope in play.
bool CheckRope(std::span<const JudgedRope> ropes, int index);
// The indexes, ascending, of every rope that is free; all are judged before any is released.
std::vector<int> GetRopeOkList(std::span<const JudgedRope> ropes);

}  // namespace Morvane
