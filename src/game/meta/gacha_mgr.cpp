/*
 * Draws one item by weight whenever START_GACHA is broadcast. The item is added and the record
 * saved before OnStartGacha goes out, so the page animates a result that is already stored, and
 * closing it midway loses nothing.
 */
#include "game/meta/gacha_mgr.h"

#include <utility>
#include <vector>

#include "engine/scene/log.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/random_util.h"
#include "game/data/data_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void GachaMgr::Awake() {
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
    _audioMgr = AudioMgr::Instance();
    Messenger::AddListener(GameEvent::START_GACHA, Bind(this, &GachaMgr::StartGacha));
}

void GachaMgr::OnDestroy() {
    Messenger::RemoveListener(GameEvent::START_GACHA, Bind(this, &GachaMgr::StartGacha));
}

void GachaMgr::StartGacha(bool isAd) {
    marrow::LogInfo(" {} : -{} ", "StartGacha", isAd);
    std::vector<std::pair<int, int>> weights;
    for (const Data::Items& row : _dataMgr->ItemsLists()) weights.emplace_back(row.Index(), row.Weight());
    // The drawn row index counts from 1 and ItemType from 0, so row 3 becomes type 2; the page
    // adds the one back to find the icon.
    resultType = static_cast<ItemType>(RandomUtil::RandomRate(weights) - 1);
    Record::MyRecord& record = _recordMgr->Record();
    // Video draws skip this and so leave the next star threshold where it was.
    if (!isAd) record.Level().AddGachaTimes(1);
    record.Item().AddItemCount(resultType, 1);
    _recordMgr->Save();
    if (_uimgr != nullptr) _uimgr->SendMsg("OnStartGacha");
}

}  // namespace Morvane
