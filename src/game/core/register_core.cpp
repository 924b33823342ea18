#include "game/core/register_core.h"

#include "engine/animation/state_behaviour.h"
#include "engine/scene/type_info.h"
#include "game/core/anim_state.h"
#include "game/core/audio_mgr.h"
#include "game/core/debugger.h"
#include "game/core/destroy_self.h"
#include "game/core/effect_mgr.h"
#include "game/core/game_entry.h"
#include "game/core/pool_mgr.h"
#include "game/core/recycle_self.h"
#include "game/core/scene_mgr.h"
#include "game/core/temp_pool_mgr.h"
#include "game/core/test_helper.h"
#include "game/core/ui_test.h"

namespace Morvane {

void RegisterCoreComponents() {
    marrow::Registry::Add<GameEntry>();
    marrow::Registry::Add<AudioMgr>();
    marrow::Registry::Add<SceneMgr>();
    marrow::Registry::Add<EffectMgr>();
    marrow::Registry::Add<RecycleSelf>();
    marrow::Registry::Add<DestroySelf>();
    marrow::Registry::Add<PoolMgr>();
    marrow::Registry::Add<MorvaneTemp::PoolMgr>();
    marrow::Registry::Add<Debugger>();
    marrow::Registry::Add<TestHelper>();
    marrow::Registry::Add<UITest>();
    marrow::StateBehaviours::Add<AnimState>(std::string(AnimState::kName));
}

}  // namespace Morvane
