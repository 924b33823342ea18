/*
 * Adds the battle's component types to the registry, where templates find them by name. A new
 * battle component needs a line here before a scene that uses it loads.
 */
#include "game/battle/register_battle.h"

#include "engine/rope/register_rope_components.h"
#include "engine/scene/type_info.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/camera_mover.h"
#include "game/battle/game_touch_mgr.h"
#include "game/battle/item_mgr.h"
#include "game/battle/joint_system_up_point.h"
#include "game/battle/level_mgr.h"
#include "game/battle/line_ctrl_piont.h"
#include "game/battle/ped.h"
#include "game/battle/rope_info.h"
#include "game/battle/rope_renderer.h"

namespace Morvane {

void RegisterBattleComponents() {
    // Repeated calls change nothing for the types added below: the registry keeps the first entry
    // of a type.
    marrow::RegisterRopeComponents();
    marrow::Registry::Add<BattleMgr>();
    marrow::Registry::Add<Ped>();
    marrow::Registry::Add<LineCtrlPiont>();
    marrow::Registry::Add<RopeInfo>();
    marrow::Registry::Add<RopeRenderer>();
    marrow::Registry::Add<JointSystemUpPoint>();
    marrow::Registry::Add<GameTouchMgr>();
    marrow::Registry::Add<CameraMover>();
    marrow::Registry::Add<LevelMgr>();
    marrow::Registry::Add<ItemMgr>();
}

}  // namespace Morvane
