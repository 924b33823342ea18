/*
 * Turns a screen size into the area a canvas covers and its scale. Compute first narrows the
 * screen to the allowed aspect range, then measures that area, not the whole screen, against the
 * reference resolution. It keeps no state, so equal fields and screen give equal results.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace marrow {

std::span<const std::pair<std::string_view, ScreenMatchMode>> EnumEntries(ScreenMatchMode) {
    static constexpr std::pair<std::string_view, ScreenMatchMode> kEntries[] = {
        {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", ScreenMatchMode::Expand},
        {"Shrink", ScreenMatchMode::Shrink},
    };
    return kEntries;
}

void CanvasScaler::Describe(Describer<CanvasScaler>& d) {
    d.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("widestAspect", &CanvasScaler::widestAspect)
        .Field("tallestAspect", &CanvasScaler::tallestAspect);
}

CanvasScaler::Fit CanvasScaler::Compute(glm::vec2 screen) const {
    UiRect area{0, 0, screen.x, screen.y};
    // An empty screen would divide by zero in the aspect below.
    if (screen.x <= 0 || screen.y <= 0) return {area, 1};
    const float aspect = screen.x / screen.y;
    if (widestAspect > 0 && aspect > widestAspect) {
        // A 1000 x 1000 screen with widestAspect 0.75 gives a 750 wide area starting at x 125.
        area.width = screen.y * widestAspect;
        area.x = (screen.x - area.width) * 0.5f;
    } else if (tallestAspect > 0 && aspect < tallestAspect) {
        area.height = screen.x / tallestAspect;
        area.y = (screen.y - area.height) * 0.5f;
    }
    const float ratioW = area.width / referenceResolution.x;
    const float ratioH = area.height / referenceResolution.y;
    float scale = 1;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Interpolate in log space, so that halving and doubling weigh the same.
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Ratios 1 and 4 at t 0.5 give 2, where a plain average would give 2.5.
            scale = std::exp2(std::log2(ratioW) * (1 - t) + std::log2(ratioH) * t);
            break;
        }
        case ScreenMatchMode::Expand:
            // A 750 x 1000 area against 720 x 1280 gives ratios 1.04 and 0.78, so Expand takes
            // 0.78.
            scale = std::min(ratioW, ratioH);
            break;
        case ScreenMatchMode::Shrink:
            scale = std::max(ratioW, ratioH);
            break;
    }
    return {area, scale};
}

}  // namespace marrow
