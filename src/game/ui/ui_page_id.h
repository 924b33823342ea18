// The pages of the game. A page's class bears the id's name (the consent page's is ProtocolPage).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace Morvane {

enum class UIPageId : std::uint8_t {
    None = 0,
    GenLevel = 1,
    Logo = 2,
    Battle = 3,
    Settlement = 4,
    GiftBox = 5,
    Store = 6,
    AddStep = 7,
    SettlementFail = 8,
    Challenge = 9,
    ChallengePop = 10,
    ChallengeSettlement = 11,
    ChallengeSettlementFail = 12,
    Setting = 13,
    CommonPop = 14,
    AdPop = 15,
    ShowMarket = 16,
    Protocol = 17,
    AgeTip = 18,
    Gacha = 19,
    NoAd = 20,
    Map = 21,
    Guide = 22,
};

constexpr int kPageCount = 22;  // every id but None

std::span<const std::pair<std::string_view, UIPageId>> EnumEntries(UIPageId);
std::string_view PageName(UIPageId id);

}  // namespace Morvane
