// The authored shape of a rope: a path of control points from "start" to "end".
//
// Between two control points the path is a cubic curve whose inner handles are the first point's
// out-tangent and the second point's in-tangent (both relative to their point, in the rope's local
// space). Every other property is interpolated linearly along the curve.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace marrow {

struct RopeControlPoint {
    std::string name;              // "start", "end", or any label an author gives
    glm::vec3 position{0};         // rope-local space
    glm::vec3 inTangent{0};        // handle before the point, relative to it
    glm::vec3 outTangent{0};       // handle after the point, relative to it
    glm::vec3 normal{0, 1, 0};     // which way is "up" for the rope's twist; carried, not simulated
    float mass = 0.1f;             // of one particle near this point (inverse mass 10)
    float rotationalMass = 0.1f;   // carried for oriented particles; this solver has none
    float thickness = 1;           // scales the blueprint's thickness near this point
    int phase = 0;                 // collision phase (see rope_solver.h)
    glm::vec4 colour{1, 1, 1, 1};  // per-particle colour for the tube mesh
};

class RopePath {
public:
    void Clear() { points_.clear(); }
    void Add(RopeControlPoint point) { points_.push_back(std::move(point)); }
    const std::vector<RopeControlPoint>& points() const { return points_; }
    std::vector<RopeControlPoint>& points() { return points_; }
    int size() const { return static_cast<int>(points_.size()); }

    // The point of span `span` (0 .. size()-2) at curve parameter t in [0, 1].
    glm::vec3 Evaluate(int span, float t) const;

private:
    std::vector<RopeControlPoint> points_;
};

}  // namespace marrow
