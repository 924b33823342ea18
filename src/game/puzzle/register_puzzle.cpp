/*
 * Makes the puzzle's component types known to the engine's registry in a single call, the engine's
 * own rope components first and the game's types after them.
 */
#include "game/puzzle/register_puzzle.h"

#include "engine/rope/register_rope_components.h"
#include "engine/scene/type_info.h"
#include "game/puzzle/anim_event_reciver_rope_release.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/camera_mover.h"
#include "game/puzzle/face_anim.h"
#include "game/puzzle/game_touch_mgr.h"
#include "game/puzzle/gen_level.h"
#include "game/puzzle/item_mgr.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/level_mgr.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/ped.h"
#include "game/puzzle/rope_info.h"
#include "game/puzzle/rope_renderer.h"
#include "game/puzzle/rope_tube_collider.h"

namespace Morvane {

// Registration names each type as a template argument, so a further board component needs both its
// header above and an Add line here.
void RegisterPuzzleComponents() {
    // RopeRenderer and RopeTubeCollider look for a marrow::RopeComponent on their own object, so
    // the engine's rope types belong to the same set.
    marrow::RegisterRopeComponents();
    marrow::Registry::Add<BattleMgr>();
    marrow::Registry::Add<Ped>();
    marrow::Registry::Add<LineCtrlPiont>();
    marrow::Registry::Add<FaceAnim>();
    marrow::Registry::Add<AnimEventReciver_RopeRelease>();
    marrow::Registry::Add<RopeInfo>();
    marrow::Registry::Add<RopeRenderer>();
    marrow::Registry::Add<RopeTubeCollider>();
    marrow::Registry::Add<JointSystemUpPoint>();
    marrow::Registry::Add<GameTouchMgr>();
    marrow::Registry::Add<CameraMover>();
    marrow::Registry::Add<LevelMgr>();
    marrow::Registry::Add<ItemMgr>();
    marrow::Registry::Add<UI::GenLevel>();
}

}  // namespace Morvane
