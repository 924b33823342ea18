/*
 * Registers the fields graphics share and supplies the default hit test from their object's
 * rectangle.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/object.h"

namespace marrow {

void Graphic::Describe(Describer<Graphic>& d) {
    d.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return object().Get<RectTransform>();
}

bool Graphic::HitTest(glm::vec2 screen) const {
    const RectTransform* rt = rectTransform();
    // Without a rectangle nothing is hit.
    return rt != nullptr && rt->ContainsScreenPoint(screen);
}

}  // namespace marrow
