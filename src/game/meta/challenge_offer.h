// Which start a challenge offers, by its record: the one rule that the main page's start pane and the
// challenge list share.
#pragma once

#include "game/data/challenge_info.h"

namespace Morvane {

enum class ChallengeOffer { None, Free, Gold, Video };

// Locked: none. Won: free replay. Never played: free. Lost once: gold. Lost more often: a video.
// A challenge that was started and left without a result counts as lost with the same play count,
// so it can always be started again.
constexpr ChallengeOffer GetChallengeOffer(const ChallengeInfo& info) {
    if (info.state == ChallengeInfo::kLocked) return ChallengeOffer::None;
    if (info.state == ChallengeInfo::kWon) return ChallengeOffer::Free;
    if (info.playTimes <= 0) return ChallengeOffer::Free;
    if (info.playTimes == 1) return ChallengeOffer::Gold;
    return ChallengeOffer::Video;
}

}  // namespace Morvane
