// The three config tables: rewards, gift-box contents and battle items, built once when the
// manager wakes from JSON assets whose paths are fields that a scene may set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/data/box.h"
#include "game/data/data_list.h"
#include "game/data/items.h"
#include "game/data/reward.h"

namespace Morvane {

class DressingConfig;

class DataMgr : public Singleton<DataMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.DataMgr";

    static void Describe(marrow::Describer<DataMgr>& d) {
        d.Field("rewardListJson", &DataMgr::rewardListJson)
            .Field("boxListJson", &DataMgr::boxListJson)
            .Field("itemsListJson", &DataMgr::itemsListJson);
    }

    // Asset paths of the tables.
    std::string rewardListJson = "tables/reward.json";
    std::string boxListJson = "tables/box.json";
    std::string itemsListJson = "tables/items.json";

    // The tables; valid once the manager has woken (a table that failed stopped start-up).
    const DataList<Data::Reward>& RewardLists() const { return *rewardLists_; }
    const DataList<Data::Box>& BoxLists() const { return *boxLists_; }
    const DataList<Data::Items>& ItemsLists() const { return *itemsLists_; }
    void SetRewardLists(DataList<Data::Reward> table) {
        rewardLists_ = std::make_unique<DataList<Data::Reward>>(std::move(table));
    }
    void SetBoxLists(DataList<Data::Box> table) {
        boxLists_ = std::make_unique<DataList<Data::Box>>(std::move(table));
    }
    void SetItemsLists(DataList<Data::Items> table) {
        itemsLists_ = std::make_unique<DataList<Data::Items>>(std::move(table));
    }

    // Builds the three tables in the order reward, box, items and broadcasts "UpdateExcelData".
    // Throws marrow::AssetError for a missing or invalid table; the tables after it are not built.
    void RefreshData();
    // At start-up, once the skins config is read: throws marrow::AssetError naming the reward
    // table and the row whose SkinNumber lies past the skins of its dress type.
    void CheckRewardSkins(const DressingConfig& dressing) const;

protected:
    void Awake() override;

private:
    std::unique_ptr<DataList<Data::Reward>> rewardLists_;
    std::unique_ptr<DataList<Data::Box>> boxLists_;
    std::unique_ptr<DataList<Data::Items>> itemsLists_;
};

}  // namespace Morvane
