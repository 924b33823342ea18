// Draws over config tables.
#pragma once

#include "game/data/box.h"
#include "game/data/data_list.h"
#include "game/data/items.h"
#include "game/data/reward.h"

namespace Morvane::Data {

class DataListExtensioMethods {
public:
    // The Index of an item drawn by weight (the item type is the result - 1); 0 when no weight is
    // positive.
    static int GetRandom(const DataList<Items>& items);
    static void Demo(const DataList<Box>&) {}
    static void Demo(const DataList<Reward>&) {}
};

}  // namespace Morvane::Data
