// Scales a root canvas from its reference resolution to the screen, and keeps the play area within the
// aspect ratios the pages are made for.
//
// Pages are laid out for 720 x 1280 canvas units and hold from 3:4 to 9:21 (width to height). On a
// screen wider than 3:4 the play area is the centred 3:4 strip; on one taller than 9:21 it is the
// centred 9:21 band. The scale from canvas units to pixels then follows the match mode.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // scale between the width's and the height's ratio, by matchWidthOrHeight
    Expand,              // the whole reference rectangle always fits: the smaller ratio
    Shrink,              // the reference rectangle always covers the area: the larger ratio
};

std::span<const std::pair<std::string_view, ScreenMatchMode>> EnumEntries(ScreenMatchMode);

class CanvasScaler : public Component {
public:
    static constexpr std::string_view kTypeName = "CanvasScaler";
    static void Describe(Describer<CanvasScaler>& d);

    static constexpr glm::vec2 kReferenceResolution{720, 1280};
    static constexpr float kWidestAspect = 3.0f / 4.0f;    // width / height
    static constexpr float kTallestAspect = 9.0f / 21.0f;  // width / height

    glm::vec2 referenceResolution = kReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // 0: by width, 1: by height
    float widestAspect = kWidestAspect;
    float tallestAspect = kTallestAspect;

    struct Fit {
        UiRect area;  // screen pixels the canvas covers
        float scale;  // pixels per canvas unit
    };
    Fit Compute(glm::vec2 screen) const;
};

}  // namespace marrow
