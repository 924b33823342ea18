/*
 * Turns UI presets into numbers through constant tables. The EnumEntries overloads pair names with
 * preset values, while AnchorsOf and PivotOf use a preset's value as a row index to fill the
 * caller's vectors, so the order of their rows must follow the enum values. Coordinates run from 0
 * to 1, with y = 1 at the top.
 */
#include "engine/canvas/anchor_presets.h"

namespace marrow {

// The unnamed argument only selects the overload. BottonCenter and BottomCenter both map to value
// 7, so either spelling leads to the same preset.
std::span<const std::pair<std::string_view, AnchorPresets>> EnumEntries(AnchorPresets) {
    using A = AnchorPresets;
    static constexpr std::pair<std::string_view, AnchorPresets> kEntries[] = {
        {"TopLeft", A::TopLeft},
        {"TopCenter", A::TopCenter},
        {"TopRight", A::TopRight},
        {"MiddleLeft", A::MiddleLeft},
        {"MiddleCenter", A::MiddleCenter},
        {"MiddleRight", A::MiddleRight},
        {"BottomLeft", A::BottomLeft},
        {"BottonCenter", A::BottonCenter},
        {"BottomCenter", A::BottonCenter},
        {"BottomRight", A::BottomRight},
        {"BottomStretch", A::BottomStretch},
        {"VertStretchLeft", A::VertStretchLeft},
        {"VertStretchRight", A::VertStretchRight},
        {"VertStretchCenter", A::VertStretchCenter},
        {"HorStretchTop", A::HorStretchTop},
        {"HorStretchMiddle", A::HorStretchMiddle},
        {"HorStretchBottom", A::HorStretchBottom},
        {"StretchAll", A::StretchAll},
    };
    return kEntries;
}

std::span<const std::pair<std::string_view, PivotPresets>> EnumEntries(PivotPresets) {
    using P = PivotPresets;
    static constexpr std::pair<std::string_view, PivotPresets> kEntries[] = {
        {"TopLeft", P::TopLeft},       {"TopCenter", P::TopCenter},       {"TopRight", P::TopRight},
        {"MiddleLeft", P::MiddleLeft}, {"MiddleCenter", P::MiddleCenter}, {"MiddleRight", P::MiddleRight},
        {"BottomLeft", P::BottomLeft}, {"BottomCenter", P::BottomCenter}, {"BottomRight", P::BottomRight},
    };
    return kEntries;
}

// On false, min and max keep the caller's values. TopCenter (1) sets both to (0.5, 1), a single
// point; HorStretchTop (13) gives (0, 1) to (1, 1), the full top edge.
bool AnchorsOf(AnchorPresets preset, glm::vec2& min, glm::vec2& max) {
    struct Row {
        float x0, y0, x1, y1;
    };
    // Indexed by the preset's value; BottomStretch (9) keeps the anchors.
    static constexpr Row kRows[] = {
        {0, 1, 0, 1},
        {0.5f, 1, 0.5f, 1},
        {1, 1, 1, 1},
        {0, 0.5f, 0, 0.5f},
        {0.5f, 0.5f, 0.5f, 0.5f},
        {1, 0.5f, 1, 0.5f},
        {0, 0, 0, 0},
        {0.5f, 0, 0.5f, 0},
        {1, 0, 1, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 1},
        {1, 0, 1, 1},
        {0.5f, 0, 0.5f, 1},
        {0, 1, 1, 1},
        {0, 0.5f, 1, 0.5f},
        {0, 0, 1, 0},
        {0, 0, 1, 1},
    };
    const int index = static_cast<int>(preset);
    if (index < 0 || index > static_cast<int>(AnchorPresets::StretchAll) ||
        preset == AnchorPresets::BottomStretch)
        return false;
    // The row for 9 is never read but must stay, or VertStretchLeft (10) and the presets after it
    // would take the wrong row.
    const Row& r = kRows[index];
    min = {r.x0, r.y0};
    max = {r.x1, r.y1};
    return true;
}

// BottomRight (8) gives (1, 0); for a value outside 0 to 8 the pivot is left unchanged.
bool PivotOf(PivotPresets preset, glm::vec2& pivot) {
    static constexpr glm::vec2 kPivots[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                            {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const int index = static_cast<int>(preset);
    if (index < 0 || index > static_cast<int>(PivotPresets::BottomRight)) return false;
    pivot = kPivots[index];
    return true;
}

}  // namespace marrow
