/*
 * Keeps each level's best stars and works out how far the player is from the next capsule draw,
 * counting every draw taken as GACHA_STARS stars spent.
 */
#include "game/data/level.h"

#include <cstdint>
#include <limits>

#include "game/data/game_config_mgr.h"

namespace Morvane::Record {
namespace {
int GachaStars() {
    const GameConfigMgr* configs = GameConfigMgr::Instance();
    return configs != nullptr ? configs->config.GACHA_STARS : GameConfig().GACHA_STARS;
}
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int Level::SetMaxStar(int index, int num) {
    int& stored = stars.GetOrAdd(index, 0);
    if (stored >= num) return 0;
    const int gained = num - stored;
    stored = num;
    return gained;
}

int Level::GetStarsTotal() {
    int total = 0;
    // Star indices start at 0, so levelNow 3 sums indices 0 to 2. GetStar adds a 0 entry for a
    // level without one, so even this total can change the record.
    for (int i = 0; i < levelNow; ++i) total += GetStar(i);
    return total;
}

// Worked out in 64 bits: draws times stars a draw may pass the range of an int.
int Level::GetStarsCountOverGacha() {
    return ToInt(GetStarsTotal() - std::int64_t{gachaIndex} * GachaStars());
}

int Level::GetStarsCountNextGacha() const {
    return ToInt(std::int64_t{GachaStars()} * (std::int64_t{gachaIndex} + 1));
}

}  // namespace Morvane::Record
