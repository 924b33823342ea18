// Random numbers of the game, all drawn from the engine's seeded generator so that a run can be
// replayed: uniform integers and floats, chances, a clamped normal draw and weighted draws.
//
// A weight table is any range of (key, int weight) pairs, walked in its own order: a
// std::vector<std::pair<K, int>> keeps the order in which the pairs were written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

namespace Morvane {

class RandomUtil {
public:
    // An integer from imin to imax, both included.
    static int RandomInt(int imin, int imax);
    // A float from fmin to fmax, both included.
    static float RandomFloat(float fmin, float fmax);
    static float RandomUniform();  // 0 to 1
    // True when a uniform draw from 0 to 1 is at most rate.
    static bool RandomChance(float rate);
    // A normal draw (Box-Muller) with mean mu and deviation sigma, clamped to 0..1.
    static float RandomBoxMuller(float mu, float sigma);

    // A key drawn with probability weight / total; the key type's empty value when no weight is
    // positive (after the warning " RandomRate total = 0 !!! ").
    template <class Table>
    static auto RandomRate(const Table& table);

    // count independent draws, in order.
    template <class Table>
    static auto RandomRateMultiple(const Table& table, int count);

    // count draws in which a drawn key cannot come again; the caller's table is not changed.
    template <class Table>
    static auto RandomRateMultipleNotRepeat(const Table& table, int count);

private:
    static void WarnNoWeight();
};

template <class Table>
auto RandomUtil::RandomRate(const Table& table) {
    using Key = std::remove_cvref_t<typename Table::value_type::first_type>;
    int total = 0;
    for (const auto& [key, weight] : table) total += weight;
    if (total <= 0) {
        WarnNoWeight();
        total = 1;
    }
    int r = RandomInt(1, total);
    for (const auto& [key, weight] : table) {
        r -= weight;
        if (r <= 0) return Key(key);
    }
    return Key{};
}

template <class Table>
auto RandomUtil::RandomRateMultiple(const Table& table, int count) {
    using Key = std::remove_cvref_t<typename Table::value_type::first_type>;
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) keys.push_back(RandomRate(table));
    return keys;
}

template <class Table>
auto RandomUtil::RandomRateMultipleNotRepeat(const Table& table, int count) {
    using Key = std::remove_cvref_t<typename Table::value_type::first_type>;
    Table left = table;
    std::vector<Key> keys;
    for (int i = 0; i < count; ++i) {
        Key key = RandomRate(left);
        for (auto& entry : left) {
            if (entry.first == key) entry.second = 0;
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace Morvane
