// The gift box's draw: one skin that is not owned yet, chosen by the box table's weights. It also
// tells whether any box reward is left to win, which decides where the game offers gifts.
#pragma once

#include <vector>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"

namespace Morvane {

class DataMgr;
class RecordMgr;
class UIMgr;

class TreasureMgr : public Singleton<TreasureMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.TreasureMgr";
    static void Describe(marrow::Describer<TreasureMgr>&) {}

    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    DataMgr* _dataMgr = nullptr;

    // Whether some box reward names a skin that is not owned.
    bool HasGiftBox();
    // Handler of "OpenGiftBox" (after a watched gift-box video): grants a skin, marks the current
    // level's gift taken, saves, and sends "OnBoxOpen" with (dress type, skin index).
    void OpenGiftBox();
    // Whether level carries a gift that is still to be taken.
    bool LevelHasGift(int level);
    // The store's roll for a purchase of a skin of the dress type: the first element is the prize,
    // the rest the steps shown before it (the roll plays them backwards, ending on the prize). No
    // element equals the one before it. Empty when every skin of the type is owned.
    std::vector<int> GetNewDress(int type);

protected:
    void Awake() override;
    // Unregisters its handlers and replaces the base's handling: a later access finds or makes a
    // manager again.
    void OnDestroy() override;
};

}  // namespace Morvane
