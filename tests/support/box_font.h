// A font for tests that draw no text: fixed square glyphs, so text sizes are simple sums.
#pragma once

#include "engine/render/font.h"

namespace marrow::testing {

// Every glyph is a square box one size wide; ascent 0.8, descent 0.2 and line height 1 size.
class BoxFont : public Font {
public:
    bool HasGlyph(char32_t c) const override { return c != U'\uFFFF'; }
    float Advance(char32_t, float size, char32_t) const override { return size; }
    float Ascent(float size) const override { return size * 0.8f; }
    float Descent(float size) const override { return size * 0.2f; }
    float LineHeight(float size) const override { return size; }
    GlyphQuad Glyph(char32_t, float size, float outline) override {
        GlyphQuad q;
        q.min = {-outline, -size * 0.2f - outline};
        q.max = {size + outline, size * 0.8f + outline};
        q.atlas = Atlas();
        return q;
    }
    // The canvas only passes the atlas on; it is never read.
    static const Texture* Atlas() {
        static const char kAtlas = 0;
        return reinterpret_cast<const Texture*>(&kAtlas);
    }
};

}  // namespace marrow::testing
