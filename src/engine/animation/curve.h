// An authored float curve: keys with in and out tangents, evaluated as cubic Hermite segments.
//
// Keys are sorted by time. A tangent is the slope (value per unit of time) at its key; an infinite one
// holds the key's value until the next key (a step). Before the first and after the last key the
// curve clamps, loops or ping-pongs.
//
// In a template a curve is written as one of:
//   "linear", "easeInOut", "easeIn", "easeOut"         from (0, 0) to (1, 1)
//   2.5                                                  a constant
//   [[0, 0], [0.5, 1.2], [1, 1]]                         keys with smooth tangents
//   {"keys": [[0, 0, 0, 2], [1, 1, 0, 0]], "tangents": "smooth" | "linear" | "flat",
//    "preWrap": "Clamp", "postWrap": "Loop"}             keys [time, value] or [time, value, in, out]
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/field_reader.h"

namespace marrow {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

enum class CurveWrap { Clamp, Loop, PingPong };
enum class TangentMode { Smooth, Linear, Flat };

std::span<const std::pair<std::string_view, CurveWrap>> EnumEntries(CurveWrap);
std::span<const std::pair<std::string_view, TangentMode>> EnumEntries(TangentMode);

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}

    std::vector<Keyframe> keys;
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    float Evaluate(float time) const;
    bool empty() const { return keys.empty(); }
    float startTime() const { return keys.empty() ? 0 : keys.front().time; }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    // Sets every key's tangents by a rule (the keys must be sorted).
    void SetTangents(TangentMode mode);

    static Curve Constant(float value);
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow out, slow in.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
};

MARROW_FIELD_READER(Curve);

}  // namespace marrow
