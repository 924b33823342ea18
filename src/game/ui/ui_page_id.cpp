/*
 * Ties each page id to its name through one table, which serves both the listing of all entries
 * and the lookup by id.
 */
#include "game/ui/ui_page_id.h"

#include <array>

namespace Morvane {
namespace {
// PageName uses the id as an index, so the entries must stand in the order of the enum's values,
// with None at 0. A new page needs its row here and a higher kPageCount.
constexpr std::array<std::pair<std::string_view, UIPageId>, kPageCount + 1> kNames = {{
    {"None", UIPageId::None},
    {"GenLevel", UIPageId::GenLevel},
    {"Logo", UIPageId::Logo},
    {"Battle", UIPageId::Battle},
    {"Settlement", UIPageId::Settlement},
    {"GiftBox", UIPageId::GiftBox},
    {"Store", UIPageId::Store},
    {"AddStep", UIPageId::AddStep},
    {"SettlementFail", UIPageId::SettlementFail},
    {"Challenge", UIPageId::Challenge},
    {"ChallengePop", UIPageId::ChallengePop},
    {"ChallengeSettlement", UIPageId::ChallengeSettlement},
    {"ChallengeSettlementFail", UIPageId::ChallengeSettlementFail},
    {"Setting", UIPageId::Setting},
    {"CommonPop", UIPageId::CommonPop},
    {"AdPop", UIPageId::AdPop},
    {"ShowMarket", UIPageId::ShowMarket},
    {"Protocol", UIPageId::Protocol},
    {"AgeTip", UIPageId::AgeTip},
    {"Gacha", UIPageId::Gacha},
    {"NoAd", UIPageId::NoAd},
    {"Map", UIPageId::Map},
    {"Guide", UIPageId::Guide},
}};
}  // namespace

std::span<const std::pair<std::string_view, UIPageId>> EnumEntries(UIPageId) {
    return kNames;
}

std::string_view PageName(UIPageId id) {
    const auto index = static_cast<std::size_t>(id);
    // Index 23 is the first outside the table; from there on the answer is "None", the same as for
    // the None id.
    return index < kNames.size() ? kNames[index].first : std::string_view("None");
}

}  // namespace Morvane
