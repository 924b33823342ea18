// Anchor and pivot presets for UI rectangles, by number or by name in templates.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <utility>

namespace marrow {

// The values are fixed: game data stores them as numbers.
enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,  // the stored name keeps its old spelling; templates may write BottomCenter too
    BottomRight = 8,
    BottomStretch = 9,  // keeps the anchors as they are
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

enum class PivotPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

std::span<const std::pair<std::string_view, AnchorPresets>> EnumEntries(AnchorPresets);
std::span<const std::pair<std::string_view, PivotPresets>> EnumEntries(PivotPresets);

// The anchors (min x, min y, max x, max y) of a preset; false for one that keeps them.
bool AnchorsOf(AnchorPresets preset, glm::vec2& min, glm::vec2& max);
// The pivot of a preset; false for a value outside the list.
bool PivotOf(PivotPresets preset, glm::vec2& pivot);

}  // namespace marrow
