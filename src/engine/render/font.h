// A typeface rasterised by FreeType at the pixel sizes asked for, with clean outlines from its
// stroker. Glyphs are cached in alpha atlases; a page's labels ask for quads and draw them.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace marrow {

class Texture;

struct GlyphQuad {
    glm::vec2 min{0}, max{0};        // pixels relative to the pen on the baseline (y up)
    glm::vec4 uv{0};                 // u0, v0, u1, v1 in the atlas
    const Texture* atlas = nullptr;  // nullptr for a glyph with no ink (a space)
};

class Font {
public:
    virtual ~Font() = default;

    virtual bool HasGlyph(char32_t c) const = 0;
    // Horizontal advance of the glyph at a pixel size, kerning with the previous glyph (0: none).
    virtual float Advance(char32_t c, float size, char32_t previous = 0) const = 0;
    virtual float Ascent(float size) const = 0;
    virtual float Descent(float size) const = 0;  // below the baseline, positive
    virtual float LineHeight(float size) const = 0;
    // The quad of the glyph's fill (outline 0) or of its outline of that width in pixels.
    virtual GlyphQuad Glyph(char32_t c, float size, float outline = 0) = 0;
};

}  // namespace marrow
