// The level editor's layout generator: untied starting layouts for a level of two to four ropes.
#include "game/core/random_util.h"
#include "game/data/game_config_mgr.h"

namespace Morvane {

void GameConfigMgr::GenStartsEnds(int count, LevelData& data) {
    // Start posts and end pegs count from 1; every draw includes both bounds.
    std::vector<int> starts, ends;
    switch (count) {
        case 4: {
            const int a = RandomUtil::RandomInt(0, 1);
            starts = {1, 2, 3, 4};
            ends = {a + 1, a + 2, a + 3, a + 4};
            break;
        }
        case 3: {
            const int a = RandomUtil::RandomInt(0, 1);
            starts = {a + 1, a + 2, a + 3};
            const int b = RandomUtil::RandomInt(2, 4);
            ends = {b - 1, b, b + 1};
            break;
        }
        case 2: {
            starts = {2, 3};
            const int a = RandomUtil::RandomInt(1, 4);
            const int b = RandomUtil::RandomInt(a + 1, 5);
            ends = {a, b};
            break;
        }
        default:
            break;
    }
    data.SetStartsEnds(starts, ends);
}

}  // namespace Morvane
