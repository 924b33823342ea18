/*
 * Maps a tween's linear progress to its eased share by one closed formula per curve, with a table
 * that pairs each curve with its name.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marrow {

std::span<const std::pair<std::string_view, Ease>> EnumEntries(Ease) {
    static constexpr std::pair<std::string_view, Ease> kEntries[] = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"OutCubic", Ease::OutCubic},     {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},     {"OutElastic", Ease::OutElastic}, {"InOutSine", Ease::InOutSine}};
    return kEntries;
}

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kBack = 1.70158f;  // the usual overshoot: about 10 %
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        // Dips below 0 before it rises, to about -0.1 near t = 0.42; OutBack is the same curve
        // turned round and peaks near 1.1 at t = 0.58.
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::OutElastic:
            // The formula gives about 1.0005 at t = 1, so the ends are returned as they are and
            // the tween lands exactly on its target.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace marrow
