// The rope end's state machine on three bare pegs.
#include "game/puzzle/line_ctrl_piont.h"

#include <gtest/gtest.h>

#include "game/puzzle/ped.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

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
        pegs[0]->SetLineCtrlPiont(end);
        end->originPed = pegs[0];
    }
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
    rig.t.Run(1.5);
    EXPECT_EQ(rig.end->state, LineCtrlPiont::State::Idle);
    EXPECT_EQ(rig.end->originPed.get(), rig.pegs[2]);
    EXPECT_EQ(rig.Holders(), 1);
    EXPECT_TRUE(rig.pegs[0]->IsEmpty());
    EXPECT_NEAR(rig.end->transform().position().z, 0.76f, 1e-5f);
}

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

}  // namespace
}  // namespace Morvane
