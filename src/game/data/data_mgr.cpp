#include "game/data/data_mgr.h"

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/dressing_config.h"
#include "game/data/item_type.h"
#include "game/data/record_store.h"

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

// The values that the draws and the gift box rely on: weights are chances (the capsule draw needs
// one above 0) and a reward's skin is a dress type + 1 with a skin index + 1.
void CheckValues(const DataList<Data::Reward>& rewards, const DataList<Data::Box>& boxes,
                 const DataList<Data::Items>& items, const std::string& rewardPath,
                 const std::string& boxPath, const std::string& itemsPath) {
    for (const Data::Reward& reward : rewards) {
        if (reward.Skin() < 0 || reward.Skin() > Record::Store::kDressTypeCount) {
            throw marrow::AssetError(rewardPath + ": Reward '" + reward.Id() + "': Skin: must be 0 to " +
                                     std::to_string(Record::Store::kDressTypeCount));
        }
        if (reward.Skin() > 0 && reward.SkinNumber() < 1) {
            throw marrow::AssetError(rewardPath + ": Reward '" + reward.Id() +
                                     "': SkinNumber: must be 1 or more");
        }
    }
    for (const Data::Box& box : boxes) {
        if (box.Weight() < 0)
            throw marrow::AssetError(boxPath + ": Box '" + box.Id() + "': Weight: must not be negative");
    }
    int total = 0;
    for (const Data::Items& item : items) {
        if (item.Weight() < 0)
            throw marrow::AssetError(itemsPath + ": Items '" + item.Id() + "': Weight: must not be negative");
        total += item.Weight();
    }
    if (total <= 0) throw marrow::AssetError(itemsPath + ": Weight: the weights must add up to more than 0");
}

}  // namespace

void DataMgr::CheckRewardSkins(const DressingConfig& dressing) const {
    // The gift box hands out a reward's skin: it must be one of its dress type's skins.
    for (const Data::Reward& reward : *rewardLists_) {
        if (reward.Skin() <= 0) continue;
        const int skins = dressing.GetCount(reward.Skin() - 1);
        if (reward.SkinNumber() > skins) {
            throw marrow::AssetError(rewardListJson + ": Reward '" + reward.Id() +
                                     "': SkinNumber: dress type " + std::to_string(reward.Skin() - 1) +
                                     " has " + std::to_string(skins) + " skins");
        }
    }
}

void DataMgr::Awake() {
    // A scene may carry the manager: its tables serve every later scene too.
    marrow::Engine::Current().KeepAcrossLoads(object());
    RefreshData();
}

void DataMgr::RefreshData() {
    rewardLists_ = BuildTable<Data::Reward>(rewardListJson);
    boxLists_ = BuildTable<Data::Box>(boxListJson);
    itemsLists_ = BuildTable<Data::Items>(itemsListJson);
    CheckLinks(*rewardLists_, *boxLists_, *itemsLists_, boxListJson, itemsListJson);
    CheckValues(*rewardLists_, *boxLists_, *itemsLists_, rewardListJson, boxListJson, itemsListJson);
    Messenger::Broadcast(GameEvent::UPDATE_EXCEL_DATA);
}

}  // namespace Morvane
