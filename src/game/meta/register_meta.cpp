/*
 * Adds the meta game's component types to marrow::Registry, managers and pages alike. Page types
 * such as NoAd, Setting and Store each carry a static kTypeName and a static Describe, which give
 * the type's name and its fields and messages.
 */
#include "game/meta/register_meta.h"

#include "engine/scene/type_info.h"
#include "game/meta/about_us.h"
#include "game/meta/challenge.h"
#include "game/meta/challenge_pop.h"
#include "game/meta/gacha.h"
#include "game/meta/gacha_btn.h"
#include "game/meta/gacha_mgr.h"
#include "game/meta/gift_box.h"
#include "game/meta/main_page.h"
#include "game/meta/map/map_camera_mover.h"
#include "game/meta/map/map_mgr.h"
#include "game/meta/map/map_ped_mover.h"
#include "game/meta/no_ad.h"
#include "game/meta/off_line_gold.h"
#include "game/meta/offline_time_manager.h"
#include "game/meta/setting.h"
#include "game/meta/store/store.h"
#include "game/meta/treasure_mgr.h"

namespace Morvane {

// Each type is listed by hand, so a new page or manager needs its header included above and an Add
// line of its own here. Pages live in the nested namespace UI and are qualified with it.
void RegisterMetaComponents() {
    marrow::Registry::Add<GachaMgr>();
    marrow::Registry::Add<TreasureMgr>();
    marrow::Registry::Add<MapMgr>();
    marrow::Registry::Add<MapCameraMover>();
    marrow::Registry::Add<MapPedCtrlMover>();
    marrow::Registry::Add<UI::Setting>();
    marrow::Registry::Add<UI::AboutUs>();
    marrow::Registry::Add<UI::NoAd>();
    marrow::Registry::Add<UI::OffLineGold>();
    marrow::Registry::Add<OfflineTimeManager>();
    marrow::Registry::Add<UI::Gacha>();
    marrow::Registry::Add<UI::GachaBtn>();
    marrow::Registry::Add<UI::GiftBox>();
    marrow::Registry::Add<UI::ChallengePop>();
    marrow::Registry::Add<UI::Challenge>();
    marrow::Registry::Add<UI::Map>();
    marrow::Registry::Add<UI::Store>();
}

}  // namespace Morvane
