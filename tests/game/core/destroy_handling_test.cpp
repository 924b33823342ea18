// Which managers come back after their object is destroyed, in the running game: those with their
// own destroy handling are found or made anew, those that keep the base's are gone for good.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/core/effect_mgr.h"
#include "game/core/pool_mgr.h"
#include "game/core/scene_mgr.h"
#include "game/core/temp_pool_mgr.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/item_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace Morvane {
namespace {

struct Case {
    const char* name;
    bool (*comesBack)();  // destroys the live manager and asks for one again
};

template <class T>
bool ComesBack() {
    T* live = T::Instance();
    EXPECT_NE(live, nullptr) << T::kTypeName;
    if (live == nullptr) return false;
    marrow::Object::Destroy(&live->object());
    T* again = T::Instance();
    return again != nullptr && again != live;
}

TEST(DestroyHandlingTest, OwnHandlingLetsAManagerComeBackAndTheBaseEndsIt) {
    dunmarrow::playtest::Driver driver({});
    ASSERT_TRUE(nlohmann::json::parse(driver.Execute("wait 1"))["ok"].get<bool>());
    // Those that come back first, while every other manager still lives.
    const Case own[] = {
        {"EffectMgr", &ComesBack<EffectMgr>},     {"GameConfigMgr", &ComesBack<GameConfigMgr>},
        {"LevelMgr", &ComesBack<LevelMgr>},       {"ItemMgr", &ComesBack<ItemMgr>},
        {"GuideMgr", &ComesBack<GuideMgr>},       {"GachaMgr", &ComesBack<GachaMgr>},
        {"TreasureMgr", &ComesBack<TreasureMgr>}, {"AdMgr", &ComesBack<AdMgr>},
        {"RealNameMgr", &ComesBack<RealNameMgr>}, {"IAPMgr", &ComesBack<IAPMgr>}};
    for (const Case& c : own) EXPECT_TRUE(c.comesBack()) << c.name;
    const Case base[] = {
        {"SceneMgr", &ComesBack<SceneMgr>}, {"AudioMgr", &ComesBack<AudioMgr>},
        {"PoolMgr", &ComesBack<PoolMgr>},   {"MorvaneTemp.PoolMgr", &ComesBack<::MorvaneTemp::PoolMgr>},
        {"DataMgr", &ComesBack<DataMgr>},   {"RecordMgr", &ComesBack<RecordMgr>},
        {"UIMgr", &ComesBack<UIMgr>}};
    for (const Case& c : base) EXPECT_FALSE(c.comesBack()) << c.name;
}

}  // namespace
}  // namespace Morvane
