/*
 * Turns a time into a value along a keyed curve, and builds such curves from numbers, preset names
 * or key lists in templates. Evaluate folds a time outside the keys back into their range, finds
 * the segment around it and blends the values and slopes of its two keys. SetTangents derives
 * slopes from neighbouring keys, so it runs once the keys are in place. The search needs keys
 * sorted by time, which the template reader checks and the constructor does not.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace marrow {

std::span<const std::pair<std::string_view, CurveWrap>> EnumEntries(CurveWrap) {
    static constexpr std::pair<std::string_view, CurveWrap> kEntries[] = {
        {"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}};
    return kEntries;
}

std::span<const std::pair<std::string_view, TangentMode>> EnumEntries(TangentMode) {
    static constexpr std::pair<std::string_view, TangentMode> kEntries[] = {
        {"smooth", TangentMode::Smooth}, {"linear", TangentMode::Linear}, {"flat", TangentMode::Flat}};
    return kEntries;
}

namespace {

// With keys from 0 to 2, time 2.5 becomes 0.5 under Loop and 1.5 under PingPong; time -0.5 becomes
// 1.5 and 0.5.
float Wrap(float t, float start, float end, CurveWrap mode) {
    const float span = end - start;
    // A span of zero would make fmod return NaN, so keys that all share one time are clamped in
    // every mode.
    if (span <= 0 || mode == CurveWrap::Clamp) return std::clamp(t, start, end);
    float local = std::fmod(t - start, span);
    if (local < 0) local += span;
    if (mode == CurveWrap::PingPong) {
        const float cycle = std::fmod(std::abs(t - start), 2 * span);
        local = cycle <= span ? cycle : 2 * span - cycle;
    }
    return start + local;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float start = keys.front().time, end = keys.back().time;
    if (time < start) time = Wrap(time, start, end, preWrap);
    // The end itself is not wrapped: looping two keys at 0 and 1, time 1 gives the last key's
    // value and time 2 the first key's.
    if (time > end) time = Wrap(time, start, end, postWrap);
    // The segment that holds the time: the first key after it, found by halving.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    // Of several keys at one time the search makes the last one a, so the curve jumps to its value
    // there.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // The weights run on s from 0 to 1 while tangents are slopes per unit of time, hence the
    // factor dt.
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

void Curve::SetTangents(TangentMode mode) {
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = keys[i];
        // Keys at one time divide by 1e-6 instead of 0: a rise of 1 gives a slope of 1e6, not
        // infinity, which Evaluate would take for a step. A side without a neighbour counts as 0,
        // so a lone key is flat.
        const float left =
            i > 0 ? (k.value - keys[i - 1].value) / std::max(k.time - keys[i - 1].time, 1e-6f) : 0;
        const float right =
            i + 1 < n ? (keys[i + 1].value - k.value) / std::max(keys[i + 1].time - k.time, 1e-6f) : 0;
        switch (mode) {
            case TangentMode::Flat:
                k.inTangent = k.outTangent = 0;
                break;
            case TangentMode::Linear:
                // Both ends of a segment get that segment's own slope, which makes the cubic a
                // straight line.
                k.inTangent = i > 0 ? left : right;
                k.outTangent = i + 1 < n ? right : left;
                break;
            case TangentMode::Smooth: {
                // The mean slope of the two sides; an end key takes its one side's slope.
                const float slope = i == 0 ? right : i + 1 == n ? left : (left + right) * 0.5f;
                k.inTangent = k.outTangent = slope;
                break;
            }
        }
    }
}

Curve Curve::Constant(float value) {
    return Curve({{0, value, 0, 0}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    Curve c({{t0, v0}, {t1, v1}});
    c.SetTangents(TangentMode::Linear);
    return c;
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void FieldReader<Curve>::Read(JsonView value, Curve& out, LoadContext& ctx) {
    if (value.IsNumber()) {
        out = Curve::Constant(static_cast<float>(value.AsNumber()));
        return;
    }
    if (value.IsString()) {
        const std::string preset = value.AsString();
        if (preset == "linear") {
            out = Curve::Linear(0, 0, 1, 1);
        } else if (preset == "easeInOut") {
            out = Curve::EaseInOut(0, 0, 1, 1);
        } else if (preset == "easeIn") {
            // With an end slope of 2 the cubic reduces to s * s, 0.25 halfway; easeOut mirrors it
            // and gives 0.75.
            out = Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
        } else if (preset == "easeOut") {
            out = Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
        } else {
            ctx.Fail("unknown curve preset '" + preset + "'");
        }
        return;
    }
    JsonView keys = value;
    TangentMode mode = TangentMode::Smooth;
    // Clears old keys and wrap modes first, since the wrap fields below are written straight into
    // out and keys are appended.
    out = Curve();
    if (value.IsObject()) {
        keys = value.Get("keys");
        if (value.Has("tangents")) FieldReader<TangentMode>::Read(value.Get("tangents"), mode, ctx);
        if (value.Has("preWrap")) FieldReader<CurveWrap>::Read(value.Get("preWrap"), out.preWrap, ctx);
        if (value.Has("postWrap")) FieldReader<CurveWrap>::Read(value.Get("postWrap"), out.postWrap, ctx);
    }
    if (!keys.IsArray() || keys.Size() == 0) ctx.Fail("a curve needs keys [[time, value], ...]");
    std::vector<bool> given(keys.Size(), false);
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        JsonView k = keys[i];
        if (!k.IsArray() || (k.Size() != 2 && k.Size() != 4))
            ctx.Fail("a key is [time, value] or [time, value, in, out]");
        for (std::size_t j = 0; j < k.Size(); ++j) {
            if (!k[j].IsNumber()) ctx.Fail("a key holds numbers");
        }
        Keyframe key{static_cast<float>(k[0].AsNumber()), static_cast<float>(k[1].AsNumber())};
        if (k.Size() == 4) {
            key.inTangent = static_cast<float>(k[2].AsNumber());
            key.outTangent = static_cast<float>(k[3].AsNumber());
            given[i] = true;
        }
        // Equal times pass, which is how a curve is given a jump.
        if (!out.keys.empty() && key.time < out.keys.back().time)
            ctx.Fail("curve keys must be in time order");
        out.keys.push_back(key);
    }
    // SetTangents overwrites the slopes of all keys, so those written with four numbers are put
    // back from this copy. In [[0, 0], [1, 1, 0, 0]] the first key gets slope 1 and the second
    // keeps 0.
    const std::vector<Keyframe> authored = out.keys;
    out.SetTangents(mode);
    for (std::size_t i = 0; i < authored.size(); ++i) {
        if (given[i]) out.keys[i] = authored[i];
    }
}

}  // namespace marrow
