#include "game/data/data_mgr.h"

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/item_type.h"

namespace Morvane {
namespace {

template <class T>
std::unique_ptr<DataList<T>> BuildTable(const std::string& path) {
    std::optional<std::string> text = marrow::Engine::Current().assets().ReadText(path);
    if (!text) throw marrow::AssetError(path + ": missing asset");
    return std::make_unique<DataList<T>>(*text, path);
}

// The links that the game relies on: every box names a reward, and every item type has a row.
void CheckLinks(const DataList<Data::Reward>& rewards, const DataList<Data::Box>& boxes,
                const DataList<Data::Items>& items, const std::string& boxPath,
                const std::string& itemsPath) {
    for (const Data::Box& box : boxes) {
        if (!rewards.ExistIndex(box.Reward())) {
            throw marrow::AssetError(boxPath + ": Box '" + box.Id() + "': Reward: no reward with Index " +
                                     std::to_string(box.Reward()));
        }
    }
    for (int type = 0; type < kItemTypeCount; ++type) {
        if (!items.ExistIndex(type + 1)) {
            throw marrow::AssetError(itemsPath + ": Index: no row for item " + std::to_string(type + 1));
        }
    }
}

}  // namespace

void DataMgr::Awake() {
    RefreshData();
}

void DataMgr::RefreshData() {
    rewardLists_ = BuildTable<Data::Reward>(rewardListJson);
    boxLists_ = BuildTable<Data::Box>(boxListJson);
    itemsLists_ = BuildTable<Data::Items>(itemsListJson);
    CheckLinks(*rewardLists_, *boxLists_, *itemsLists_, boxListJson, itemsListJson);
    Messenger::Broadcast(GameEvent::UPDATE_EXCEL_DATA);
}

}  // namespace Morvane
