// The game's typeface through FreeType: glyphs rasterised at whole pixel sizes when first asked
// for, fills and stroked outlines alike, into alpha atlases of kPageSize squared.
//
// Sizes between whole pixels are drawn from the nearest rasterised size, scaled; outlines are
// kept in quarter pixels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace marrow {

class FreeTypeFont : public Font {
public:
    // The font of the game's text: Noto Sans CJK, Simplified Chinese face, bold.
    static constexpr const char* kDefaultFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    static constexpr int kDefaultFace = 2;
    static constexpr int kPageSize = 2048;

    // The game's font, opened on first use and kept for the process (a cache of glyphs, no game
    // state). Throws std::runtime_error when the font file is missing.
    static FreeTypeFont& Default();

    // Throws std::runtime_error when the file cannot be opened as a font.
    explicit FreeTypeFont(const std::string& file = kDefaultFile, int faceIndex = kDefaultFace);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    bool HasGlyph(char32_t c) const override;
    float Advance(char32_t c, float size, char32_t previous = 0) const override;
    float Ascent(float size) const override;
    float Descent(float size) const override;
    float LineHeight(float size) const override;
    GlyphQuad Glyph(char32_t c, float size, float outline = 0) override;

    const std::vector<std::unique_ptr<Texture>>& pages() const { return pages_; }

private:
    struct Face;
    struct Cached {
        glm::vec2 min{0}, max{0};  // at the rasterised size
        glm::vec4 uv{0};
        const Texture* atlas = nullptr;
    };
    // Places a bitmap (rows top first) in an atlas page; returns the page and the corner.
    const Texture* Place(int width, int height, const unsigned char* rows, int pitch, glm::ivec2& corner);

    std::unique_ptr<Face> face_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 pen_{1, 1};  // shelf packing of the last page
    int shelfHeight_ = 0;
    std::map<std::tuple<char32_t, int, int>, Cached> glyphs_;  // codepoint, pixel size, outline quarters
    mutable std::map<std::pair<char32_t, int>, float> advances_;
};

}  // namespace marrow
