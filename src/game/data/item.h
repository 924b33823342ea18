// The item section of the record: owned battle items, counted under the item's name.
#pragma once

#include <string>

#include "game/data/item_type.h"
#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Item {
public:
    OrderedMap<std::string, int> items;

    int GetItemCount(ItemType itemType) { return items.GetOrAdd(std::string(ItemTypeName(itemType)), 0); }
    // num is -1 when an item is used, +1 for a capsule draw.
    void AddItemCount(ItemType itemType, int num) {
        items.GetOrAdd(std::string(ItemTypeName(itemType)), 0) += num;
    }

    friend bool operator==(const Item&, const Item&) = default;
};

}  // namespace Morvane::Record
