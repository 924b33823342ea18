// Easing functions from 0 to 1 over 0 to 1, for tweens.
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace marrow {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, OutElastic, InOutSine };

std::span<const std::pair<std::string_view, Ease>> EnumEntries(Ease);

// The eased share of the way at t (clamped to 0..1). OutBack and OutElastic pass 1 on the way.
float ApplyEase(Ease ease, float t);

}  // namespace marrow
