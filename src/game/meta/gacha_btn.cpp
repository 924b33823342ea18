/*
 * Shows a star count that eases from num to target. SetNum jumps to a value at once, while
 * SetTarget moves only the goal and leaves Update to close the gap frame by frame. Both paths
 * redraw through NumToText and CalcFill, and after Awake has hidden the glow, CalcFill alone turns
 * it on or off.
 */
#include "game/meta/gacha_btn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/engine.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void GachaBtn::Describe(marrow::Describer<GachaBtn>& d) {
    d.Field("textStar", &GachaBtn::textStar)
        .Field("fillImage", &GachaBtn::fillImage)
        .Field("vfx", &GachaBtn::vfx)
        .Field("add", &GachaBtn::add)
        .Field("max", &GachaBtn::max);
}

void GachaBtn::Awake() {
    FindChild(object(), textStar, "textStar");
    Show(vfx, false);
    if (marrow::ParticleSystem* sparks = Sparks()) sparks->Clear();
}

marrow::ParticleSystem* GachaBtn::Sparks() const {
    return vfx ? vfx->GetInChildren<marrow::ParticleSystem>(true) : nullptr;
}

void GachaBtn::SetNum(int value) {
    num = static_cast<float>(value);
    // With num and target equal, Update finds no gap and does not ease.
    target = value;
    NumToText(value);
    CalcFill(true);
}

void GachaBtn::NumToText(int value) {
    if (!textStar) return;
    // Needs exact equality, which Map::UpdateBtnGacha provides by capping its value at max.
    if (value == max) {
        textStar->SetText(TermText("idt_LuckyOpen"));
    } else {
        textStar->SetText(Ratio(value, max));
    }
}

void GachaBtn::CalcFill(bool isInit) {
    if (!fillImage) return;
    // 5 of 20 gives 0.25; the clamp holds counts beyond max at a full ring.
    const float fill = std::clamp(num / static_cast<float>(max), 0.0f, 1.0f);
    fillImage->fillAmount = fill;
    if (!vfx) return;
    marrow::ParticleSystem* sparks = Sparks();
    if (fill >= 1) {
        // A glow already showing runs on undisturbed while the count eases; only SetNum restarts
        // it.
        if (!vfx->activeSelf() || isInit) {
            glowTime_ = 0;
            vfx->SetActive(true);
            if (sparks != nullptr) {
                sparks->Stop(true, true);
                sparks->Play();
            }
        }
    } else if (vfx->activeSelf()) {
        vfx->SetActive(false);
        if (sparks != nullptr) sparks->Stop(true, true);
    }
}

void GachaBtn::Update() {
    if (num != static_cast<float>(target)) {
        // Closes a fixed share per frame, regardless of frame time: from 0 toward 20 the first
        // steps are 1.4 and 1.302.
        num += (static_cast<float>(target) - num) * add;
        // The steps shrink with the gap, so without this snap the ring could stay just short of
        // full and the glow stay off.
        if (std::abs(static_cast<float>(target) - num) < 0.01f) num = static_cast<float>(target);
        // Rounded up, so 18.3 reads as 19.
        NumToText(static_cast<int>(std::ceil(num)));
        CalcFill(false);
    }
    if (vfx && vfx->activeSelf()) {
        glowTime_ += marrow::Time::deltaTime();
        // Swings between 0.9 and 1.1 about every 1.57 s.
        if (auto* rect = vfx->Get<marrow::RectTransform>())
            rect->visualScale = 1 + 0.1f * std::sin(glowTime_ * 4);
    }
}

}  // namespace Morvane::UI
