// The battle items: scissors, the extra peg and undo. A use spends an owned item (or comes as a
// rewarded video's gift), counts the use and asks the board to act.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/core/singleton.h"
#include "game/data/item_type.h"

namespace Morvane {

class ItemMgr : public Singleton<ItemMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.ItemMgr";

    void UseItem(int index, bool isAd);
    void UseScissors(bool isAd);
    void UsePed(bool isAd);
    void UseUndo(bool isAd);

protected:
    void Awake() override;
    // Replaces the base's handling: a later access finds or makes a manager again. "UseItem" stays
    // registered for the process.
    void OnDestroy() override {}

private:
    // Spends one owned item unless it is a video's gift; false when there is none to spend.
    bool Spend(ItemType type, bool isAd);
    void Used(ItemType type, const char* event);
};

}  // namespace Morvane
