// The item section of the record: owned battle items, counted under the item's name.
#pragma once

#include <limits>
#include <string>

#include "game/data/item_type.h"
#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Item {
public:
    OrderedMap<std::string, int> items;

    int GetItemCount(ItemType itemType) { return items.GetOrAdd(std::string(ItemTypeName(itemType)), 0); }
    // num is -1 when an item is used, +1 for a capsule draw; the sum saturates at the int range.
    void AddItemCount(ItemType itemType, int num) {
        int& count = items.GetOrAdd(std::string(ItemTypeName(itemType)), 0);
        if (__builtin_add_overflow(count, num, &count))
            count = num > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }

    friend bool operator==(const Item&, const Item&) = default;
};

}  // namespace Morvane::Record
