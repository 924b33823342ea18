/*
 * Evaluates one span of the path as a cubic Bezier curve.
 */
#include "engine/rope/rope_path.h"

namespace marrow {

glm::vec3 RopePath::Evaluate(int span, float t) const {
    // The index is not checked: `span` + 1 must exist.
    const RopeControlPoint& a = points_[span];
    const RopeControlPoint& b = points_[span + 1];
    const glm::vec3 p0 = a.position, p1 = a.position + a.outTangent;
    const glm::vec3 p2 = b.position + b.inTangent, p3 = b.position;
    const float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace marrow
