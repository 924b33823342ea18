/*
 * Builds a second picture that serves as the glow of the image on the same object.
 * GenerateGlowObject cuts the sprite's pixels out of its texture, pads them, wraps the result in a
 * sprite and a material, and hangs a new object with both beside its own. The component owns the
 * textures, the sprite and the material, while the new object's image holds plain pointers to
 * them, so they must live as long as that image draws. UpdateEffect needs the material and so has
 * an effect only after that build.
 */
#include "game/ui/glow_effect.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/log.h"

namespace Morvane::UI {

void GlowEffect::Describe(marrow::Describer<GlowEffect>& d) {
    d.Field("glowRange", &GlowEffect::glowRange)
        .Field("glowSize", &GlowEffect::glowSize)
        .Field("glowStrength", &GlowEffect::glowStrength)
        .Field("glowColor", &GlowEffect::glowColor);
}

std::unique_ptr<marrow::Texture> GlowEffect::GetTextureFromSprite(const marrow::Sprite& sprite) {
    const marrow::Texture& source = *sprite.texture;
    const int x = static_cast<int>(std::lround(sprite.uv.x * static_cast<float>(source.width())));
    const int y = static_cast<int>(std::lround(sprite.uv.y * static_cast<float>(source.height())));
    const int w =
        static_cast<int>(std::lround((sprite.uv.z - sprite.uv.x) * static_cast<float>(source.width())));
    const int h =
        static_cast<int>(std::lround((sprite.uv.w - sprite.uv.y) * static_cast<float>(source.height())));
    auto copy = std::make_unique<marrow::Texture>(w, h);
    marrow::LogInfo("GlowEffect sprite lower edge {}", y);
    copy->CopyFrom(source, glm::ivec4(x, y, w, h), glm::ivec2(0));
    return copy;
}

// pad is the total added to each axis, shared between the two sides: a base 100 wide with pad 50
// gives 150, with the picture starting at 25. With an odd pad one side gets a pixel more.
std::unique_ptr<marrow::Texture> GlowEffect::MakeGlowTexture(const marrow::Texture& base, int pad) {
    const int w = base.width() + pad;
    const int h = base.height() + pad;
    auto glow = std::make_unique<marrow::Texture>(w, h);
    const int ox = w / 2 - base.width() / 2;
    const int oy = h / 2 - base.height() / 2;
    glow->CopyFrom(base, glm::ivec4(0, 0, base.width(), base.height()), glm::ivec2(ox, oy));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const bool outside =
                i - ox < 0 || j - oy < 0 || i - ox >= base.width() || j - oy >= base.height();
            // The outside test comes first, so pixels that the copy did not write are replaced
            // without being read. Inside the picture only fully transparent pixels change; partly
            // transparent edges keep their colour and alpha.
            if (outside || glow->GetPixel(i, j).w <= 0) glow->SetPixel(i, j, glm::vec4(0, 0, 0, 1));
        }
    }
    return glow;
}

void GlowEffect::GenerateGlowObject() {
    // A second call would otherwise replace the textures and the material that the existing glow
    // image points at.
    if (glowObject) return;
    const auto* image = Get<marrow::Image>();
    // glowObject stays empty on the early returns, so a later call can try again once there is a
    // picture.
    if (image == nullptr || image->sprite == nullptr || image->sprite->texture == nullptr) return;
    baseImg_ = GetTextureFromSprite(*image->sprite);
    if (baseImg_->width() <= 0 || baseImg_->height() <= 0) return;
    // The default glowRange of 5 gives a pad of 50 pixels. It is built into the texture here, so
    // changing glowRange afterwards has no effect on an existing glow.
    glowImg_ = MakeGlowTexture(*baseImg_, static_cast<int>(glowRange * 10));

    glowSprite_ = std::make_unique<marrow::Sprite>();
    glowSprite_->name = object().name() + "_GlowEffect";
    glowSprite_->texture = glowImg_.get();
    glowSprite_->size = glm::vec2(glowImg_->width(), glowImg_->height());
    material_ = std::make_unique<marrow::Material>(kShader);

    // An object without a parent gets the glow as its own child instead of as a sibling.
    marrow::Object* parent =
        object().transform().parent() != nullptr ? &object().transform().parent()->object() : nullptr;
    marrow::Object& glow =
        parent != nullptr ? parent->CreateChild(glowSprite_->name) : object().CreateChild(glowSprite_->name);
    glow.SetSiblingIndex(0);  // drawn behind the siblings
    auto& rect = glow.Add<marrow::RectTransform>();
    const auto* own = Get<marrow::RectTransform>();
    glow.transform().SetLocalScale(glm::vec3(1, 1, 0));
    // Copying anchors, pivot and position puts the glow on the picture. Without an own rectangle
    // the new one keeps its defaults.
    if (own != nullptr) {
        rect.anchorMin = own->anchorMin;
        rect.anchorMax = own->anchorMax;
        rect.pivot = own->pivot;
        rect.anchoredPosition = own->anchoredPosition;
        // The glow is larger than its base by the padding: the ratio is fractional.
        const float sx = static_cast<float>(glowImg_->width()) / static_cast<float>(baseImg_->width());
        const float sy = static_cast<float>(glowImg_->height()) / static_cast<float>(baseImg_->height());
        // A 100-pixel base padded to 150 has the ratio 1.5, so a sizeDelta of 200 becomes 300 and
        // the picture inside the glow keeps its scale. Integer division would make that ratio 1.
        rect.sizeDelta = glm::vec2(std::floor(sx * own->sizeDelta.x), std::floor(sy * own->sizeDelta.y));
    }
    auto& picture = glow.Add<marrow::Image>();
    picture.sprite = glowSprite_.get();
    // The glow reaches beyond its picture and must not catch pointer hits there.
    picture.raycastTarget = false;
    picture.material = material_.get();
    // Set last, so a filled glowObject means that the sprite and the material exist.
    glowObject = &glow;
}

// Does nothing before the glow is built. After a change to glowSize, glowStrength or glowColor it
// must be called again, as the material holds its own values.
void GlowEffect::UpdateEffect() {
    if (!glowObject || !material_) return;
    material_->SetFloat("_GlowSize", glowSize);
    material_->SetFloat("_GlowStrength", glowStrength);
    material_->SetColor("_GlowColor", glowColor);
}

}  // namespace Morvane::UI
