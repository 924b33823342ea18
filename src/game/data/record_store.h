// The store section of the record: owned and equipped skins per dress type (0 rope, 1 background,
// 2 control point, 3 start point). Skin 0 of every type is owned from the start.
#pragma once

#include <vector>

#include "game/data/ordered_map.h"

namespace Morvane::Record {

class Store {
public:
    static constexpr int kDressTypeCount = 4;

    OrderedMap<int, std::vector<bool>> unlooks;  // owned flag per skin index
    OrderedMap<int, int> equips;                 // equipped skin index

    // Creates the type's list as [true] and pads it with false up to index; the flag at index.
    bool IsUnlock(int type, int index);
    void SetUnlock(int type, int index, bool unlock);
    // The equipped skin; 0 when it was never set or names a skin that the dressing config lacks.
    int GetEquip(int type);
    void SetEquip(int type, int index);
    // Skins of the type (all of them, by the dressing config) that are not owned.
    int GetLockItemCount(int type);
    int GetLockItemCount();

    friend bool operator==(const Store&, const Store&) = default;

private:
    std::vector<bool>& Flags(int type, int index);
};

}  // namespace Morvane::Record
