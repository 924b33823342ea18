/*
 * Updates counters by a maximum, by a mode number or by a reset over key prefixes. Updates by id
 * go through Entry(), so a missing key starts at 0.
 */
#include "game/data/statistics.h"

namespace Morvane::Record {
namespace {
constexpr std::string_view kRefreshTimesNormal = "RefreshTimes_0_";
constexpr std::string_view kRefreshTimesChallenge = "RefreshTimes_1_";
}  // namespace

void Statistics::SetMax(Counters& map, std::string_view id, int num) {
    // Since a new entry holds 0, a first value of -5 leaves 0, while 7 stores 7.
    int& value = Entry(map, id);
    if (num > value) value = num;
}

void Statistics::SetBy(Counters& map, int mode, std::string_view id, int num) {
    switch (mode) {
        case 0:
            Set(map, id, num);
            break;
        case 1:
            Add(map, id, num);
            break;
        case 2:
            SetMax(map, id, num);
            break;
        default:
            Entry(map, id);
            break;
    }
}

void Statistics::ResetRefreshTimes() {
    for (auto& [key, value] : analytics) {
        if (key.starts_with(kRefreshTimesNormal) || key.starts_with(kRefreshTimesChallenge)) value = 0;
    }
}

}  // namespace Morvane::Record
