// Values that particles draw from: a number or colour between two bounds, picked per particle, and
// curves and gradients over a particle's life (0 at birth, 1 at death).
//
// Templates write them as: a number or [low, high]; a colour or [colour, colour]; a curve as a
// number or [[t, value], ...]; a gradient as a colour or [[t, colour], ...]. Keys are linear between.
#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace marrow {

struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    MinMaxFloat(float low, float high) : min(low), max(high) {}
    float Pick(float random01) const { return min + (max - min) * random01; }
};

struct MinMaxColor {
    glm::vec4 min{1}, max{1};
    MinMaxColor() = default;
    MinMaxColor(glm::vec4 value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    MinMaxColor(glm::vec4 low, glm::vec4 high) : min(low), max(high) {}
    glm::vec4 Pick(float random01) const { return glm::mix(min, max, random01); }
};

struct ParticleCurve {
    std::vector<glm::vec2> keys;  // (time, value), by time; none: 1 throughout
    float Evaluate(float t) const;
};

struct Gradient {
    std::vector<std::pair<float, glm::vec4>> keys;  // by time; none: white throughout
    glm::vec4 Evaluate(float t) const;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    MinMaxFloat count = 10;
    int cycles = 1;  // 0: every interval for the rest of the cycle
    float interval = 0.01f;
};

}  // namespace marrow
