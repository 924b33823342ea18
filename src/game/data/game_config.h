// The game config: the economy numbers, the level lists and the rope physics settings, authored as
// one JSON asset (configs/game_config.json) whose members are these fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

class GameConfig {
public:
    static constexpr int kMinGiftBoxScore = 1;
    static constexpr int kMaxGiftBoxScore = 99;
    // Bounds of what the game can play with (generous beside the shipped 20 gold, multipliers 2
    // to 5 and 150 + 15 levels): every gold sum stays far inside 64 bits, and start-up, which
    // loads every level, stays short.
    static constexpr int kMaxStarGold = 1'000'000;
    static constexpr int kMaxSettleBonus = 1000;
    static constexpr int kMaxLevelCount = 1000;

    int LEVEL_MAX_GOLD = 400;
    int GIFT_BOX_SCORE = 10;   // gift-box progress in percent per level, 1 to 99
    int LEVEL_STAR_GOLD = 20;  // gold per newly won star
    int GACHA_STARS = 20;      // stars per capsule draw
    std::vector<int> SETTLE_BONUS_LIST = {2, 3, 4, 5, 4, 3, 2};  // bonus wheel multipliers
    bool GAME_EDITOR_MODE = false;
    int GAME_ABTEST_MODE = 0;
    int LEVEL_COUNT = 1;
    std::vector<std::string> LEVEL_LIST;  // resource names; missing ones are filled in at load
    std::vector<int> EX_LEVEL_INDEXS;     // level numbers played past LEVEL_COUNT; grows, never saved
    int LEVEL_COUNT_CHALLENGE = 1;
    std::vector<std::string> LEVEL_LIST_CHALLENGE;
    float ROPE_STRETCHING_SCALE_NORMAL = 1.02f;
    float ROPE_MAX_BENDING_NORMAL = 0.014f;  // 0 (stiffest) to 0.5
    float ROPE_STRETCHING_SCALE_LONG = 1.2f;
    float ROPE_MAX_BENDING_LONG = 0.11f;

    // Reads the asset's text; source names the file in errors. Throws marrow::AssetError naming the
    // file and the member at fault; an unknown member is a fault too.
    static GameConfig FromJson(std::string_view text, std::string_view source);
};

}  // namespace Morvane
