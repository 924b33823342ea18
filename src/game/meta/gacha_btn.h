// The star counter on the capsule-machine button: it eases toward its target, fills a ring and
// glows once the stars for a free draw are in.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/particle_system.h"
#include "game/ui/ui_base_page.h"

namespace Morvane::UI {

class GachaBtn : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GachaBtn";
    static void Describe(marrow::Describer<GachaBtn>& d);

    marrow::Ref<marrow::Label> textStar;
    marrow::Ref<marrow::Image> fillImage;  // optional
    marrow::Ref<marrow::Object> vfx;       // optional: shown while full
    float add = 0.07f;                     // share of the gap closed per frame
    float num = 0;                         // the shown value
    int target = 0;                        // the value to reach
    int max = 20;                          // the stars that fill the counter

    void SetNum(int value);
    void SetTarget(int value) { target = value; }
    void NumToText(int value);
    void CalcFill(bool isInit);

protected:
    void Awake() override;
    void Update() override;

private:
    // The looping sparks of the glow, when the template gives it some.
    marrow::ParticleSystem* Sparks() const;
    float glowTime_ = 0;  // s the glow has shown, for its pulse
};

}  // namespace Morvane::UI
