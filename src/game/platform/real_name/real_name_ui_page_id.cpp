/*
 * Supplies the table that pairs each pane id with its name.
 */
#include "game/platform/real_name/real_name_ui_page_id.h"

#include <array>

namespace Morvane {

// The unnamed parameter only selects this overload by its type; its value is ignored.
std::span<const std::pair<std::string_view, RealNameUIPageId>> EnumEntries(RealNameUIPageId) {
    // Static storage keeps the returned span valid. An entry left out would still compile, as an
    // empty name paired with Register.
    static constexpr std::array<std::pair<std::string_view, RealNameUIPageId>, kRealNamePaneCount> entries = {
        {
            {"Register", RealNameUIPageId::Register},
            {"RegisterSucc", RealNameUIPageId::RegisterSucc},
            {"RegisterFail", RealNameUIPageId::RegisterFail},
            {"Info", RealNameUIPageId::Info},
            {"TimeLimit", RealNameUIPageId::TimeLimit},
            {"PayLimit", RealNameUIPageId::PayLimit},
        }};
    return entries;
}

}  // namespace Morvane
