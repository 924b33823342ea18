/*
 * Pairs each item's Index with its Weight, in table order, and returns what RandomUtil::RandomRate
 * draws from the pairs.
 */
#include "game/data/data_list_extensio_methods.h"

#include <utility>
#include <vector>

#include "game/core/random_util.h"

namespace Morvane::Data {

int DataListExtensioMethods::GetRandom(const DataList<Items>& items) {
    std::vector<std::pair<int, int>> weights;
    for (const Items& item : items) weights.emplace_back(item.Index(), item.Weight());
    return RandomUtil::RandomRate(weights);
}

}  // namespace Morvane::Data
