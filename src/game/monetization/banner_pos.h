// Where a banner stands, and the rewarded video's completion callback.
#pragma once

#include <functional>
#include <string_view>

namespace Morvane::Tools {

enum class BannerPos : int { Bottom = 0, Top = 1 };

// The position's name as it crosses to the host: "Bottom" or "Top".
inline std::string_view BannerPosName(BannerPos pos) {
    return pos == BannerPos::Top ? "Top" : "Bottom";
}

// Called once when a rewarded video has been watched.
using RewardedVideoCallback = std::function<void()>;

}  // namespace Morvane::Tools
