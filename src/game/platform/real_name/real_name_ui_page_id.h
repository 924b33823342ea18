// The panes of the real-name UI, one shown at a time by RealNameMgr::OpenPage.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace Morvane {

enum class RealNameUIPageId : std::uint8_t {
    Register = 0,
    RegisterSucc = 1,
    RegisterFail = 2,
    Info = 3,
    TimeLimit = 4,
    PayLimit = 5,
};

constexpr int kRealNamePaneCount = 6;

// Names for templates and the log.
std::span<const std::pair<std::string_view, RealNameUIPageId>> EnumEntries(RealNameUIPageId);

}  // namespace Morvane
