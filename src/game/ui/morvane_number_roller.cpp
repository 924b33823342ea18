/*
 * Rolls a shown number towards a target by closing part of the gap on each Update. SetNum moves
 * both values at once, while SetTarget moves just the target once isInit is set; OnEnable clears
 * isInit. Frame time plays no part, so the speed follows the frame rate.
 */
#include "game/ui/morvane_number_roller.h"

#include <fmt/format.h>

#include <cmath>

namespace Morvane::UI {

void MorvaneNumberRoller::Describe(marrow::Describer<MorvaneNumberRoller>& d) {
    d.Field("add", &MorvaneNumberRoller::add)
        .Field("text", &MorvaneNumberRoller::text)
        .Field("format1", &MorvaneNumberRoller::format1);
}

void MorvaneNumberRoller::InitUI() {
    if (!text) text = Get<marrow::Label>();
}

void MorvaneNumberRoller::OnEnable() {
    isInit = false;
    SetNum(0);
}

void MorvaneNumberRoller::SetNum(std::int64_t value) {
    num = target = static_cast<double>(value);
    NumToText(num);
}

void MorvaneNumberRoller::SetTarget(std::int64_t value) {
    if (!isInit) {
        isInit = true;
        SetNum(value);
    }
    target = static_cast<double>(value);
}

void MorvaneNumberRoller::Update() {
    if (target == num) return;
    num = (target - num) * add + num;
    // Rounding towards the target lets the text arrive before num does: from 0 to 100 at 0.1, num
    // goes 10, 19, 27.1 and the third text is 28.
    NumToText(target > num ? std::ceil(num) : std::floor(num));
    const double gap = target - num;
    // The text already reads as the target here, so no redraw is needed; equality then ends the
    // roll.
    if (gap > -kSnapGap && gap < kSnapGap) num = target;
}

std::string MorvaneNumberRoller::Grouped(std::int64_t value) {
    // The magnitude in unsigned arithmetic: the lowest int64 has no positive twin.
    const auto bits = static_cast<std::uint64_t>(value);
    const std::string digits = fmt::format("{}", value < 0 ? 0 - bits : bits);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has 6 left at i =
        // 1 and 3 at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

void MorvaneNumberRoller::NumToText(double value) {
    if (!text) return;
    const auto whole = static_cast<std::int64_t>(std::llround(value));
    text->SetText(format1 ? Grouped(whole) : fmt::format("{}", whole));
}

}  // namespace Morvane::UI
