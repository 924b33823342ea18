/*
 * Reads the game config from JSON and hands it out only after its values have passed the range
 * checks. FromJson fills the whole object first and then checks it member by member, reporting a
 * fault through the reader, which knows the source name. The check of EX_LEVEL_INDEXS compares
 * against LEVEL_COUNT and so comes after LEVEL_COUNT itself has been checked.
 */
#include "game/data/game_config.h"

#include "game/data/asset_reader.h"

namespace Morvane {

// The keys are the spelling used in the asset. Since an unknown member is a fault, renaming one
// here means renaming it in the JSON too.
template <class V>
void Fields(V& v, GameConfig& c) {
    v("LEVEL_MAX_GOLD", c.LEVEL_MAX_GOLD);
    v("GIFT_BOX_SCORE", c.GIFT_BOX_SCORE);
    v("LEVEL_STAR_GOLD", c.LEVEL_STAR_GOLD);
    v("GACHA_STARS", c.GACHA_STARS);
    v("SETTLE_BONUS_LIST", c.SETTLE_BONUS_LIST);
    v("GAME_EDITOR_MODE", c.GAME_EDITOR_MODE);
    v("GAME_ABTEST_MODE", c.GAME_ABTEST_MODE);
    v("LEVEL_COUNT", c.LEVEL_COUNT);
    v("LEVEL_LIST", c.LEVEL_LIST);
    v("EX_LEVEL_INDEXS", c.EX_LEVEL_INDEXS);
    v("LEVEL_COUNT_CHALLENGE", c.LEVEL_COUNT_CHALLENGE);
    v("LEVEL_LIST_CHALLENGE", c.LEVEL_LIST_CHALLENGE);
    v("ROPE_STRETCHING_SCALE_NORMAL", c.ROPE_STRETCHING_SCALE_NORMAL);
    v("ROPE_MAX_BENDING_NORMAL", c.ROPE_MAX_BENDING_NORMAL);
    v("ROPE_STRETCHING_SCALE_LONG", c.ROPE_STRETCHING_SCALE_LONG);
    v("ROPE_MAX_BENDING_LONG", c.ROPE_MAX_BENDING_LONG);
}

namespace {
// Inclusive upper limit for both bending settings; the error text below repeats the number, so the
// two change together.
constexpr float kMaxBending = 0.5f;
}

GameConfig GameConfig::FromJson(std::string_view text, std::string_view source) {
    const detail::AssetReader reader(source);
    GameConfig config;
    reader.ReadDocument(text, config);
    if (config.GIFT_BOX_SCORE < kMinGiftBoxScore || config.GIFT_BOX_SCORE > kMaxGiftBoxScore) {
        reader.Fail("GIFT_BOX_SCORE", "must be 1 to 99");
    }
    if (config.GACHA_STARS <= 0) reader.Fail("GACHA_STARS", "must be above 0");
    if (config.LEVEL_STAR_GOLD < 0 || config.LEVEL_STAR_GOLD > kMaxStarGold)
        reader.Fail("LEVEL_STAR_GOLD", "must be 0 to " + std::to_string(kMaxStarGold));
    // The game starts on level 1, so there is at least one.
    if (config.LEVEL_COUNT < 1 || config.LEVEL_COUNT > kMaxLevelCount)
        reader.Fail("LEVEL_COUNT", "must be 1 to " + std::to_string(kMaxLevelCount));
    // Unlike LEVEL_COUNT, 0 is accepted: a game without challenges is valid, and its challenge
    // table simply stays empty.
    if (config.LEVEL_COUNT_CHALLENGE < 0 || config.LEVEL_COUNT_CHALLENGE > kMaxLevelCount)
        reader.Fail("LEVEL_COUNT_CHALLENGE", "must be 0 to " + std::to_string(kMaxLevelCount));
    if (config.SETTLE_BONUS_LIST.empty()) reader.Fail("SETTLE_BONUS_LIST", "must not be empty");
    // The index in the message counts from 0: a list of {2, 3, 0} is reported as
    // SETTLE_BONUS_LIST[2].
    for (std::size_t i = 0; i < config.SETTLE_BONUS_LIST.size(); ++i) {
        if (config.SETTLE_BONUS_LIST[i] < 1 || config.SETTLE_BONUS_LIST[i] > kMaxSettleBonus)
            reader.Fail("SETTLE_BONUS_LIST[" + std::to_string(i) + "]",
                        "must be 1 to " + std::to_string(kMaxSettleBonus));
    }
    // An empty list passes, since replays that are not authored are drawn during play. With
    // LEVEL_COUNT 150, an entry of 150 is accepted and 151 is refused.
    for (std::size_t i = 0; i < config.EX_LEVEL_INDEXS.size(); ++i) {
        // An authored replay names a level of the main list.
        if (config.EX_LEVEL_INDEXS[i] < 1 || config.EX_LEVEL_INDEXS[i] > config.LEVEL_COUNT)
            reader.Fail("EX_LEVEL_INDEXS[" + std::to_string(i) + "]", "must be 1 to LEVEL_COUNT");
    }
    const auto bending = [&](const char* name, float value) {
        if (value < 0 || value > kMaxBending) reader.Fail(name, "must be 0 to 0.5");
    };
    bending("ROPE_MAX_BENDING_NORMAL", config.ROPE_MAX_BENDING_NORMAL);
    bending("ROPE_MAX_BENDING_LONG", config.ROPE_MAX_BENDING_LONG);
    // The scale multiplies a rope's rest length: at 0 or below there is no rope left.
    const auto stretching = [&](const char* name, float value) {
        // Written as a negation so that NaN, for which every comparison is false, is refused as
        // well.
        if (!(value > 0)) reader.Fail(name, "must be above 0");
    };
    stretching("ROPE_STRETCHING_SCALE_NORMAL", config.ROPE_STRETCHING_SCALE_NORMAL);
    stretching("ROPE_STRETCHING_SCALE_LONG", config.ROPE_STRETCHING_SCALE_LONG);
    // The lengths of the two level lists are not compared with their counts: GameConfigMgr fills
    // in names for a short list and leaves the surplus of a long one unused.
    return config;
}

}  // namespace Morvane
