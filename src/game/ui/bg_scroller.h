// Scrolls a repeating background picture: the raw image's texture rectangle moves by
// (speedX, speedY) texture units a second, starting again from 0 at each enable.
#pragma once

#include "engine/canvas/raw_image.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class BgScroller : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.BgScroller";
    static void Describe(marrow::Describer<BgScroller>& d);

    marrow::Ref<marrow::RawImage> rawImage;
    float speedX = 1;
    float speedY = 0;
    float UVX = 0;
    float UVY = 0;

protected:
    void Awake() override { rawImage = Get<marrow::RawImage>(); }
    void OnEnable() override { UVX = UVY = 0; }
    void Update() override;
};

}  // namespace Morvane::UI
