// The purchasable items.
#pragma once

#include <cstdint>

namespace Morvane {

enum class IapId : std::uint8_t {
    NoAds = 0,   // no banners, interstitials, full-screen videos or native ads
    NoAds2 = 1,  // the same, and every rewarded video's reward at once, without a video
};

}  // namespace Morvane
