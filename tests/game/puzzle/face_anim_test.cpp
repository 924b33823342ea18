// The face's frame rule, and why it never plays here: waking and each new material stop the sheet.
#include "game/puzzle/face_anim.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

TEST(FaceAnim, ASheetRunsInAnimTimeThenRestsForTheGap) {
    FaceAnim face;  // 35 frames in 0.6 s, then a rest of 1 s and this face's offset
    face.gapTimeOffset = 0.5f;
    face.startTime = 10;
    struct Case {
        float now;
        int frame;
    };
    for (const Case c : {Case{10, 0}, Case{10.3f, 17}, Case{10.59f, 34}, Case{10.6f, 35}, Case{11.5f, 35},
                         Case{12.1f + 0.15f, 8}, Case{12.1f * 2 - 10 + 0.3f, 17}}) {
        EXPECT_EQ(face.FrameAt(c.now), c.frame) << "at " << c.now;
    }
}

TEST(FaceAnim, WakingAndEveryNewMaterialStopTheSheet) {
    marrow::testing::TestEngine t;
    marrow::Object& object = t.engine->NewScene("test").CreateObject("niukou");
    auto& renderer = object.Add<marrow::MeshRenderer>();
    auto& face = object.Add<FaceAnim>();
    EXPECT_FALSE(face.hasProp);
    face.hasProp = true;
    auto sheet = std::make_shared<marrow::Material>("Marrow/Lit");
    t.Run(0.5);
    face.SetMaterial(sheet, 0.5f, 0.5f, 0.5f);
    EXPECT_FALSE(face.hasProp);
    EXPECT_EQ(renderer.sharedMaterial, sheet);
    EXPECT_NEAR(face.startTime, 0.5f, 0.02f);
    EXPECT_GE(face.gapTimeOffset, 0);
    EXPECT_LE(face.gapTimeOffset, 0.5f);
    t.Run(1);
    // A frame written would have given the renderer its own copy of the material.
    EXPECT_EQ(renderer.sharedMaterial, sheet);
    EXPECT_EQ(sheet->GetFloat("_Tile"), 0);
}

}  // namespace
}  // namespace Morvane
