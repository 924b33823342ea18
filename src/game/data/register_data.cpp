/*
 * One call adds the three manager types to the engine's registry, with no other state or effect.
 */
#include "game/data/register_data.h"

#include "engine/scene/type_info.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"

namespace Morvane {

void RegisterDataComponents() {
    marrow::Registry::Add<RecordMgr>();
    marrow::Registry::Add<GameConfigMgr>();
    marrow::Registry::Add<DataMgr>();
}

}  // namespace Morvane
