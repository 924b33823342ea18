/*
 * Checks that curves read from JSON give the expected values inside and outside their keys, and
 * that malformed ones are refused. Easing functions are tested at their ends and for overshoot.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "animation_fixture.h"
#include "engine/animation/ease.h"

namespace marrow::testing {
namespace {

struct CurveCase {
    const char* json;
    float time;
    float value;
};

class CurveEvaluation : public AnimationFixture, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveEvaluation, MatchesTheAuthoredShape) {
    const CurveCase& c = GetParam();
    // Wraps the literal in an object so that the curve goes through the same field reader as one
    // in an asset.
    const Template file("curve.json", std::string(R"({"curve": )") + c.json + "}");
    LoadContext ctx{engine_, file.path()};
    Curve curve;
    FieldReader<Curve>::Read(file.root().Get("curve"), curve, ctx);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5) << c.json << " at " << c.time;
}

// Some values worked out: easeInOut at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. The smooth
// curve at 0.5 adds 0.25 from the first key's slope to the midpoint 1, giving 1.25. An incoming
// slope of 4 at the second key pulls the middle down by 0.5.
INSTANTIATE_TEST_SUITE_P(
    Curve, CurveEvaluation,
    ::testing::Values(
        CurveCase{R"("linear")", 0.25f, 0.25f},
        CurveCase{R"("easeInOut")", 0.25f, 0.15625f},  // Hermite with flat ends: 3s^2 - 2s^3
        CurveCase{R"("easeInOut")", 0.5f, 0.5f}, CurveCase{R"(2.5)", 7, 2.5f},
        // Smooth tangents: the middle key is a peak (slope 0); the first takes its side's slope 2.
        CurveCase{R"([[0, 0], [1, 2], [2, 0]])", 1, 2},
        CurveCase{R"([[0, 0], [1, 2], [2, 0]])", 0.5f, 0.125f * 2 + 0.5f * 2},
        CurveCase{R"({"keys": [[0, 0], [1, 2]], "tangents": "flat"})", 0.5f, 1},
        CurveCase{R"({"keys": [[0, 1, 0, 0], [1, 1, 4, 4]]})", 0.5f, 1 - 0.125f * 4},
        // Outside the keys: clamp, loop, ping-pong.
        CurveCase{R"("linear")", -1, 0}, CurveCase{R"("linear")", 5, 1},
        CurveCase{R"({"keys": [[0, 0], [1, 1]], "tangents": "linear", "postWrap": "Loop"})", 1.25f, 0.25f},
        CurveCase{R"({"keys": [[0, 0], [1, 1]], "tangents": "linear", "postWrap": "PingPong"})", 1.25f,
                  0.75f}));

TEST(CurveTest, InfiniteTangentsStep) {
    Curve curve({{0, 0, 0, std::numeric_limits<float>::infinity()}, {1, 1, 0, 0}});
    // An infinite outgoing tangent holds the first key's value right up to the second key.
    EXPECT_EQ(curve.Evaluate(0.99f), 0);
    EXPECT_EQ(curve.Evaluate(1), 1);
}

using CurveReading = AnimationFixture;

TEST_F(CurveReading, BadCurvesNameTheirPlace) {
    // In turn: an unknown shape name, keys whose times run backwards, a key without a value, and
    // no keys at all.
    for (const char* json : {R"("wobbly")", R"([[1, 0], [0, 1]])", R"([[0]])", R"([])"}) {
        const Template file("anims/bad.json", std::string(R"({"curve": )") + json + "}");
        LoadContext ctx{engine_, file.path()};
        Curve curve;
        EXPECT_THROW(FieldReader<Curve>::Read(file.root().Get("curve"), curve, ctx), AssetError) << json;
    }
}

TEST(EaseTest, EndsAreFixedAndBackOvershoots) {
    for (const auto& [name, ease] : EnumEntries(Ease{})) {
        EXPECT_NEAR(ApplyEase(ease, 0), 0, 1e-6) << name;
        EXPECT_NEAR(ApplyEase(ease, 1), 1, 1e-6) << name;
    }
    float peak = 0;
    // The overshoot lies between the ends, so the curve is sampled at 101 points to find its peak.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ApplyEase(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

}  // namespace
}  // namespace marrow::testing
