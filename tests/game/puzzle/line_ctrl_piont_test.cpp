// The rope end's state machine on three bare pegs.
#include "game/puzzle/line_ctrl_piont.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/puzzle/face_anim.h"
#include "game/puzzle/ped.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

// Pegs stand at z = 0, 0.38 and 0.76, and the rope end starts at rest on the first. It has no face
// here, so the states run without one.
struct RopeEndRig {
    marrow::testing::TestEngine t;
    Ped* pegs[3]{};
    LineCtrlPiont* end = nullptr;

    RopeEndRig() {
        marrow::Scene& scene = t.engine->NewScene("test");
        for (int i = 0; i < 3; ++i) {
            marrow::Object& o = scene.CreateObject("Peg" + std::to_string(i));
            pegs[i] = &o.Add<Ped>();
            pegs[i]->SetLocalPosZ(static_cast<float>(i) * 0.38f);
        }
        end = &scene.CreateObject("RopeEnd").Add<LineCtrlPiont>();
        end->limitMoveZ = {-2, 2};
        end->SetNewPostion({1.3f, 0.1f, 0});
        // The link has two sides, the peg's ctrlPoint and the rope end's originPed; the tests
        // check both after a landing.
        pegs[0]->SetLineCtrlPiont(end);
        end->originPed = pegs[0];
    }
    // Must be 1 after a landing: 0 would mean that no peg took the rope end, 2 or more that an
    // earlier peg still claims it.
    int Holders() const {
        int n = 0;
        for (Ped* p : pegs) n += p->ctrlPoint.get() == end;
        return n;
    }
};

TEST(LineCtrlPiont, ADescendingRopeEndTakesNoNewTarget) {
    RopeEndRig rig;
    rig.pegs[0]->ReleaseLineCtrlPiont();
    rig.end->StartUp(rig.pegs[0]);
    rig.t.Run(0.1);
    rig.end->StartDown(rig.pegs[1]);  // during the rise: only remembered
    EXPECT_TRUE(rig.end->isPreDown);
    rig.end->StartDown(rig.pegs[2]);  // a second request is carried out at once
    EXPECT_EQ(rig.end->state, LineCtrlPiont::State::Down);
    EXPECT_FALSE(rig.end->isPreDown);
    rig.t.Run(0.1);
    rig.end->StartDown(rig.pegs[0]);  // during the descent: ignored
    // Long enough for the descent to finish, so the checks below see the landed state.
    rig.t.Run(1.5);
    EXPECT_EQ(rig.end->state, LineCtrlPiont::State::Idle);
    // The target taken at the start of the descent wins: peg 2, at z = 2 * 0.38 = 0.76. The late
    // request for peg 0 leaves no trace.
    EXPECT_EQ(rig.end->originPed.get(), rig.pegs[2]);
    EXPECT_EQ(rig.Holders(), 1);
    EXPECT_TRUE(rig.pegs[0]->IsEmpty());
    EXPECT_NEAR(rig.end->transform().position().z, 0.76f, 1e-5f);
}

// A single request during the rise does not choose the landing peg: the rope end comes back down
// on peg 0 and peg 1 stays empty. In the test above it took a second request to send it elsewhere.
TEST(LineCtrlPiont, ADropDuringTheRiseReturnsToItsPeg) {
    RopeEndRig rig;
    rig.pegs[0]->ReleaseLineCtrlPiont();
    rig.end->StartUp(rig.pegs[0]);
    rig.t.Run(0.1);
    rig.end->StartDown(rig.pegs[1]);
    rig.t.Run(1.5);
    EXPECT_EQ(rig.end->state, LineCtrlPiont::State::Idle);
    EXPECT_EQ(rig.end->originPed.get(), rig.pegs[0]);
    EXPECT_EQ(rig.Holders(), 1);
    EXPECT_TRUE(rig.pegs[1]->IsEmpty());
}

TEST(LineCtrlPiont, TheFaceStaysWorriedFromTheLiftToTheLanding) {
    marrow::testing::TestEngine t;
    marrow::Scene& scene = t.engine->NewScene("test");
    Ped* pegs[2]{};
    for (int i = 0; i < 2; ++i) {
        pegs[i] = &scene.CreateObject("Peg" + std::to_string(i)).Add<Ped>();
        pegs[i]->SetLocalPosZ(static_cast<float>(i) * 0.38f);
    }
    marrow::Object& object = scene.CreateObject("RopeEnd");
    marrow::Object& knob = object.CreateChild("niukou");
    auto& face = knob.Add<marrow::MeshRenderer>();
    knob.Add<FaceAnim>();
    // Two separate objects of the same shader: the checks compare pointers, so sharing one
    // material would let them pass whatever the face showed.
    auto calm = std::make_shared<marrow::Material>("Marrow/Lit");
    auto worried = std::make_shared<marrow::Material>("Marrow/Lit");
    LineCtrlPiont& end = object.Add<LineCtrlPiont>();
    end.limitMoveZ = {-2, 2};
    end.SetMaterials(calm, worried, nullptr);
    end.SetNewPostion({1.3f, 0.1f, 0});
    end.originPed = pegs[0];

    end.StartUp(pegs[0]);
    // Checked before any time runs, so StartUp itself must switch the material.
    EXPECT_EQ(face.sharedMaterial, worried) << "lifted";
    t.Run(0.4);
    end.FollowPos({1.3f, 0.5f, 0.2f});
    t.Run(0.1);
    EXPECT_EQ(end.state, LineCtrlPiont::State::Follow);
    EXPECT_EQ(face.sharedMaterial, worried) << "following";
    // From Follow one request is enough to start the descent, unlike during the rise.
    end.StartDown(pegs[1]);
    t.Run(0.1);
    EXPECT_EQ(end.state, LineCtrlPiont::State::Down);
    EXPECT_EQ(face.sharedMaterial, worried) << "descending";
    t.Run(1);
    EXPECT_EQ(end.state, LineCtrlPiont::State::Idle);
    // The calm face returns only with the landing; 0.1 s into the descent it was still worried.
    EXPECT_EQ(face.sharedMaterial, calm) << "landed";
}

}  // namespace
}  // namespace Morvane
