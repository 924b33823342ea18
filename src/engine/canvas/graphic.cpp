#include "engine/canvas/graphic.h"

#include "engine/scene/log.h"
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
    return rt != nullptr && rt->ContainsScreenPoint(screen);
}

void Graphic::OnEnable() {
    // A graphic without a rectangle would be laid out nowhere: give it one, as a template that forgot
    // it means a full-size element.
    if (rectTransform() == nullptr) object().Add<RectTransform>();
}

}  // namespace marrow
