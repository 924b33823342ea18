/*
 * Checks how a rope blueprint turns a path into evenly spaced particles with rest lengths, and how
 * it survives being stored. Paths built in code go through Generate before their particles are
 * read. The JSON tests skip that step: a rope altered by hand must come back with its altered
 * values, and inconsistent data must be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/rope/rope_blueprint.h"
#include "rope_test_util.h"

namespace marrow {
namespace {

// A path length and resolution with the particle count they must give. At resolution 1 the cases
// space particles 0.08 apart: 0.8 gives 10 segments and 11 particles. Resolution 2 halves the
// spacing, and a path as short as 0.01 still gets its two ends.
struct LayoutCase {
    float length;
    float resolution;
    int particles;
};

class BlueprintLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(BlueprintLayout, LaysEvenParticlesFromTheEndOfThePath) {
    const LayoutCase c = GetParam();
    RopeBlueprint blueprint;
    blueprint.resolution = c.resolution;
    blueprint.path.Add({.name = "start", .position = {0, 0, 0}, .mass = 0.1f, .phase = 3});
    blueprint.path.Add({.name = "end", .position = {c.length, 0, 0}, .mass = 0.1f, .phase = 3});
    blueprint.Generate();
    ASSERT_EQ(blueprint.count(), c.particles);
    // Particle 0 sits at the path's last point ("end"), the last particle at "start".
    EXPECT_NEAR(blueprint.particles().front().position.x, c.length, 1e-5f);
    EXPECT_NEAR(blueprint.particles().back().position.x, 0, 1e-5f);
    // There is one segment fewer than particles, so 2.56 with 33 particles gives 2.56 / 32 = 0.08.
    const float spacing = c.length / static_cast<float>(c.particles - 1);
    for (int i = 0; i + 1 < blueprint.count(); ++i) {
        EXPECT_NEAR(blueprint.restLengths()[i], spacing, 1e-4f);
        // Inverse of the path points' mass: 1 / 0.1 = 10.
        EXPECT_FLOAT_EQ(blueprint.particles()[i].inverseMass, 10);
    }
    EXPECT_NEAR(blueprint.RestLength(), c.length, 1e-4f);
    EXPECT_EQ(blueprint.phase(), 3);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BlueprintLayout,
                         testing::Values(LayoutCase{2.56f, 1, 33}, LayoutCase{2.56f, 2, 65},
                                         LayoutCase{0.01f, 1, 2}, LayoutCase{0.8f, 1, 11}));

TEST(Blueprint, CurvedPathRestsAtItsArcLength) {
    // A half-circle of radius 1 drawn with the usual cubic handles (length pi within 0.1 %).
    RopeBlueprint blueprint;
    // At its middle the curve reaches 3/4 of the handle height, and 3/4 * 4/3 = 1 is the top of
    // the circle.
    const float k = 4.0f / 3.0f;
    blueprint.path.Add({.position = {-1, 0, 0}, .outTangent = {0, k, 0}});
    blueprint.path.Add({.position = {1, 0, 0}, .inTangent = {0, k, 0}});
    blueprint.Generate();
    EXPECT_NEAR(blueprint.RestLength(), 3.1416f, 0.05f);
    for (int i = 0; i + 1 < blueprint.count(); ++i) {
        // Neighbours lie one rest length apart around the bend too, so a generated rope starts
        // neither stretched nor squeezed.
        EXPECT_NEAR(glm::length(blueprint.particles()[i + 1].position - blueprint.particles()[i].position),
                    blueprint.restLengths()[i], 1e-3f);
    }
}

TEST(Blueprint, StoredRopeKeepsItsOwnRestLengthsThroughJson) {
    RopeBlueprint tied = test::StraightRope({0, 0, 0}, {2, 0, 0}, 2);
    // Tied around others, the rope was longer at rest than the straight shape it is stored in.
    for (float& rest : tied.restLengths()) rest *= 1.3f;
    // Generation from the path could not yield this velocity, so finding it again shows that
    // particle state itself is stored.
    tied.particles()[4].velocity = {0, 1, 0};
    const std::string text = tied.ToJson();
    const auto json = nlohmann::ordered_json::parse(text);
    const RopeBlueprint back = RopeBlueprint::Read(JsonView(&json));
    ASSERT_EQ(back.count(), tied.count());
    EXPECT_NEAR(back.RestLength(), tied.RestLength(), 1e-4f);
    EXPECT_EQ(back.phase(), 2);
    EXPECT_EQ(back.path.size(), 2);
    EXPECT_EQ(back.particles()[4].velocity, glm::vec3(0, 1, 0));
    EXPECT_EQ(back.particles().back().position, tied.particles().back().position);
}

TEST(Blueprint, BrokenJsonIsAnAssetError) {
    // The text is valid JSON, so parsing succeeds and the error must come from Read: two particles
    // need one rest length between them, and the list is empty.
    const auto json = nlohmann::ordered_json::parse(
        R"({"path": [], "particles": [{"position": [0, 0, 0]}, {"position": [1, 0, 0]}], "restLengths": []})");
    EXPECT_THROW(RopeBlueprint::Read(JsonView(&json)), AssetError);
}

}  // namespace
}  // namespace marrow
