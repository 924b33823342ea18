/*
 * Plays effects through the manager in a small test engine and follows each object from play,
 * through its RecycleSelf timer or an early hide, to its parking place under the pool manager.
 * Each test starts from reset statics, registered components and a template list with one real
 * entry.
 */
#include "game/core/effect_mgr.h"

#include <gtest/gtest.h>

#include "engine/render/register.h"
#include "game/core/pool_mgr.h"
#include "game/core/recycle_self.h"
#include "game/core/register_core.h"
#include "support/test_engine.h"

namespace Morvane {
namespace {

class EffectMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        marrow::RegisterRenderComponents();
        RegisterCoreComponents();
        effects = EffectMgr::Instance();
        // The list is indexed by effect id: the null entry answers for none, the burst for
        // star_blue, and star_red falls past the end.
        effects->effectTemplates = {nullptr, &t.engine->assets().GetTemplate("effects/burst")};
    }
    marrow::testing::TestEngine t{{EFFECT_FIXTURES}};
    EffectMgr* effects = nullptr;
};

TEST_F(EffectMgrTest, NoneAndIdsPastTheListPlayNothing) {
    EXPECT_EQ(effects->PlayEffect(EffectId::none, glm::vec3(0)), nullptr);
    EXPECT_EQ(effects->PlayEffect(EffectId::star_red, glm::vec3(0)), nullptr);
}

TEST_F(EffectMgrTest, AnEffectParksAfterItsParticlesAndIsReusedAfterwards) {
    marrow::Object* effect = effects->PlayEffect(EffectId::star_blue, glm::vec3(1, 2, 3));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), glm::vec3(1, 2, 3));
    auto* recycle = effect->Get<RecycleSelf>();
    ASSERT_NE(recycle, nullptr);
    EXPECT_FLOAT_EQ(recycle->lifeTime, 1.9f);  // 95 % of the 2 s duration
    // 1.85 s stops just short of the 1.9 s lifetime; the further 0.1 s brings it to 1.95 s, just
    // past it.
    t.Run(1.85);
    EXPECT_TRUE(effect->activeSelf());
    t.Run(0.1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(recycle->isReclaim);
    EXPECT_EQ(effect->parent(), &PoolMgr::Instance()->object());
    const int objects = t.engine->objectCount();
    EXPECT_EQ(effects->PlayEffect(EffectId::star_blue, glm::vec3(0)), effect);
    EXPECT_TRUE(effect->activeInHierarchy());
    // An unchanged object count shows that the second play made no new object anywhere.
    EXPECT_EQ(t.engine->objectCount(), objects);
}

TEST_F(EffectMgrTest, HiddenEarlyItIsHandedBackAtOnceAndOnlyOnce) {
    marrow::Object* effect = effects->PlayEffect(EffectId::star_blue, glm::vec3(0));
    effect->SetActive(false);
    EXPECT_TRUE(effect->Get<RecycleSelf>()->isReclaim);
    EXPECT_EQ(effect->parent(), &PoolMgr::Instance()->object());
    // 2.5 s is well past the 1.9 s lifetime, so a timer still running would have fired by now.
    t.Run(2.5);  // the cancelled timer hands nothing back again
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace Morvane
