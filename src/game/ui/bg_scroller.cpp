/*
 * Adds up speed times frame time, so the scroll rate doesn't depend on the frame rate, and writes
 * the sum to the raw image if there is one.
 */
#include "game/ui/bg_scroller.h"

#include "engine/scene/engine.h"

namespace Morvane::UI {

void BgScroller::Describe(marrow::Describer<BgScroller>& d) {
    d.Field("speedX", &BgScroller::speedX).Field("speedY", &BgScroller::speedY);
}

void BgScroller::Update() {
    UVX += marrow::Time::deltaTime() * speedX;
    UVY += marrow::Time::deltaTime() * speedY;
    if (rawImage) {
        rawImage->uvRect.x = UVX;
        rawImage->uvRect.y = UVY;
    }
}

}  // namespace Morvane::UI
