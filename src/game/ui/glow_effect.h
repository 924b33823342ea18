// A soft glow behind a canvas picture: at its first frame it copies the picture's pixels into a
// texture padded by glowRange x 10 pixels each way (transparent pixels turned opaque black, which
// the glow shader reads as "no picture here"), and puts that texture, drawn with the shader
// "Custom/SpriteGlow", on a new object behind its siblings. Built once per component.
#pragma once

#include <memory>

#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class GlowEffect : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.GlowEffect";
    static void Describe(marrow::Describer<GlowEffect>& d);
    static constexpr std::string_view kShader = "Custom/SpriteGlow";

    float glowRange = 5;  // margin in units of ten pixels
    float glowSize = 1.5f;
    float glowStrength = 0.5f;
    glm::vec4 glowColor{1};
    marrow::Ref<marrow::Object> glowObject;

    // A readable copy of the sprite's pixels.
    static std::unique_ptr<marrow::Texture> GetTextureFromSprite(const marrow::Sprite& sprite);
    // The padded glow texture of a picture.
    static std::unique_ptr<marrow::Texture> MakeGlowTexture(const marrow::Texture& base, int pad);
    void GenerateGlowObject();
    // Pushes the three parameters into the glow material.
    void UpdateEffect();

    const marrow::Texture* baseImg() const { return baseImg_.get(); }
    const marrow::Texture* glowImg() const { return glowImg_.get(); }
    marrow::Material* material() const { return material_.get(); }

protected:
    void Start() override { GenerateGlowObject(); }

private:
    // Owned here: the generated object's image and material point at them.
    std::unique_ptr<marrow::Texture> baseImg_;
    std::unique_ptr<marrow::Texture> glowImg_;
    std::unique_ptr<marrow::Sprite> glowSprite_;
    std::unique_ptr<marrow::Material> material_;
};

}  // namespace Morvane::UI
