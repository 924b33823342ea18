#include "game/core/engine_extension.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

using Morvane::EngineExtension;

TEST(EngineExtension, CmykReadsBackTheColourItWasTakenFrom) {
    const glm::vec4 colours[] = {{1, 0.77f, 0.19f, 1}, {0.24f, 0.61f, 1, 0.5f}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    for (const glm::vec4& colour : colours) {
        float c, m, y, k;
        EngineExtension::GetCMYK(colour, c, m, y, k);
        const glm::vec4 back = EngineExtension::FromCMYK(glm::vec4(0, 0, 0, colour.w), c, m, y, k);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], colour[i], 1e-6f) << i;
    }
    float c, m, y, k;
    EngineExtension::GetCMYK({0, 0, 0, 1}, c, m, y, k);  // black: no division by zero
    EXPECT_EQ(glm::vec4(c, m, y, k), glm::vec4(0, 0, 0, 1));
}

class EngineExtensionScene : public ::testing::Test {
protected:
    marrow::testing::TestEngine t;
};

TEST_F(EngineExtensionScene, LayersReachHiddenDescendantsAndWorldSettersKeepTheOtherAxes) {
    marrow::Object& root = t.engine->NewScene("level1").CreateObject("root");
    marrow::Object& hidden = root.CreateChild("hidden");
    hidden.SetActive(false);
    marrow::Object& deep = hidden.CreateChild("deep");
    EngineExtension::SetLayerRecursively(root, 5);
    EXPECT_EQ(deep.layer(), 5);
    EXPECT_TRUE(EngineExtension::InScene(deep));

    root.transform().SetLocalPosition({10, 0, 0});
    root.transform().SetLocalScale({2, 2, 2});
    deep.transform().SetLocalPosition({1, 2, 3});
    EngineExtension::SetPositionZ(deep.transform(), -1);
    EXPECT_EQ(deep.transform().position(), glm::vec3(12, 4, -1));
    EngineExtension::AddLocalPositionX(deep.transform(), 1);
    EXPECT_EQ(deep.transform().localPosition(), glm::vec3(2, 2, -0.5f));
}

TEST_F(EngineExtensionScene, LookAt2DTurnsAboutTheVerticalOnly) {
    marrow::Object& peg = t.engine->activeScene().CreateObject("peg");
    EXPECT_FALSE(EngineExtension::InScene(peg));  // the unnamed start scene is no loaded scene
    peg.transform().SetPosition({1, 3, 1});
    EngineExtension::LookAt2D(peg.transform(), {1, 5});  // straight along +z on the ground
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(0, 0, 1)), 0, 1e-5f);
    EngineExtension::LookAt2D(peg.transform(), {4, 1});  // +x
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(1, 0, 0)), 0, 1e-5f);
    EngineExtension::LookAt2D(peg.transform(), {1, 1});  // right below it: unchanged
    EXPECT_NEAR(glm::length(peg.transform().forward() - glm::vec3(1, 0, 0)), 0, 1e-5f);
}

}  // namespace
