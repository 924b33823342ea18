// The capsule machine's draw: one battle item by the items table's weights. A free draw (earned by
// stars) counts toward the next star threshold; a video draw does not.
#pragma once

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/data/item_type.h"

namespace Morvane {

class AudioMgr;
class DataMgr;
class RecordMgr;
class UIMgr;

class GachaMgr : public Singleton<GachaMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.GachaMgr";
    static void Describe(marrow::Describer<GachaMgr>&) {}

    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;
    AudioMgr* _audioMgr = nullptr;
    ItemType resultType = ItemType::Scissors;  // the item of the last draw

    // Handler of "StartGacha": draws, grants and saves, then tells the capsule page to play.
    void StartGacha(bool isAd);
    ItemType GetGachaResult() const { return resultType; }

protected:
    void Awake() override;
    // Unregisters its handlers and replaces the base's handling: a later access finds or makes a
    // manager again.
    void OnDestroy() override;
};

}  // namespace Morvane
