/*
 * Draws one textured quad over the element's rectangle, coloured by color times tint.
 */
#include "engine/canvas/raw_image.h"

#include "engine/canvas/ui_assets.h"

namespace marrow {

void RawImage::Describe(Describer<RawImage>& d) {
    d.Inherit<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Fill(UiMeshBuilder& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const UiRect r = rt->rect();
    mesh.SetTexture(texture);
    // uvRect holds origin and size, the quad wants two corners: {0.5, 0, 0.5, 1} becomes {0.5, 0,
    // 1, 1}.
    mesh.Quad(r.min(), r.max(), {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}, color * tint);
}

}  // namespace marrow
