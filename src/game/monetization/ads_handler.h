// The base of the ad handlers: besides the common Instance(), each keeps the pending rewarded
// video (its id and the callback that grants the reward) in the same slot.
#pragma once

#include <string>

#include "game/monetization/i_ads_handler.h"
#include "game/platform/handler.h"

namespace Morvane::Tools {

template <class Self>
class AdsHandler : public Handler<Self, IAdsHandler> {
public:
    const std::string& RewardVideoId() const override { return video_.id(); }
    void SetRewardVideoId(const std::string& id) override { video_.id() = id; }

protected:
    RewardedVideoSlot video_;
};

}  // namespace Morvane::Tools
