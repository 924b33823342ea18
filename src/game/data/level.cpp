#include "game/data/level.h"

#include "game/data/game_config_mgr.h"

namespace Morvane::Record {
namespace {
int GachaStars() {
    const GameConfigMgr* configs = GameConfigMgr::Instance();
    return configs != nullptr ? configs->config.GACHA_STARS : GameConfig().GACHA_STARS;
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
    for (int i = 0; i < levelNow; ++i) total += GetStar(i);
    return total;
}

int Level::GetStarsCountOverGacha() {
    return GetStarsTotal() - gachaIndex * GachaStars();
}

int Level::GetStarsCountNextGacha() const {
    return GachaStars() * (gachaIndex + 1);
}

}  // namespace Morvane::Record
