// A whole texture, or the part of it that uvRect names, drawn in a rectangle. Moving uvRect over a
// repeating texture scrolls a background pattern.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

namespace marrow {

class RawImage : public Graphic {
public:
    static constexpr std::string_view kTypeName = "RawImage";
    static void Describe(Describer<RawImage>& d);

    const Texture* texture = nullptr;
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height in texture coordinates

    void Fill(UiMeshBuilder& mesh) override;
};

}  // namespace marrow
