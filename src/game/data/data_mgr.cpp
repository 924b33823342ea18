#include "game/data/data_mgr.h"

#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"

namespace Morvane {
namespace {

template <class T>
std::unique_ptr<DataList<T>> BuildTable(const std::string& path) {
    std::optional<std::string> text = marrow::Engine::Current().assets().ReadText(path);
    if (!text) throw marrow::AssetError(path + ": missing asset");
    return std::make_unique<DataList<T>>(*text, path);
}

}  // namespace

void DataMgr::Awake() {
    RefreshData();
}

void DataMgr::RefreshData() {
    rewardLists_ = BuildTable<Data::Reward>(rewardListJson);
    boxLists_ = BuildTable<Data::Box>(boxListJson);
    itemsLists_ = BuildTable<Data::Items>(itemsListJson);
    Messenger::Broadcast(GameEvent::UPDATE_EXCEL_DATA);
}

}  // namespace Morvane
