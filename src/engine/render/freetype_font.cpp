/*
 * Turns codepoints into measurements and textured quads. Advance and Glyph both round the asked
 * size to a whole pixel size, work at that size and scale the result back, so a size between two
 * whole pixels costs no extra rasterising. Glyph rasterises on a cache miss and lets Place copy
 * the bitmap into an atlas page. One FreeType face serves all of this, and its current size is
 * shared state, so SetSize must come before a call that loads a glyph or reads kerning.
 */
#include "engine/render/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace marrow {
namespace {
constexpr int kGlyphGap = 1;     // empty pixels between glyphs in a page
constexpr float kFixed = 64.0f;  // FreeType's 26.6 fixed point
}  // namespace

// Keeps the FreeType handles out of the header. It has no destructor that frees them: FreeTypeFont
// does that.
struct FreeTypeFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    int currentSize = 0;

    void SetSize(int pixels) {
        // currentSize starts at 0 and callers pass at least 1, so the first call does reach
        // FreeType.
        if (pixels == currentSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        currentSize = pixels;
    }
};

FreeTypeFont& FreeTypeFont::Default() {
    static FreeTypeFont font;
    return font;
}

FreeTypeFont::FreeTypeFont(const std::string& file, int faceIndex) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(face_->library, file.c_str(), faceIndex, &face_->face) != 0) {
        // A constructor that throws gets no destructor call, so the library has to be released
        // here by hand.
        FT_Done_FreeType(face_->library);
        throw std::runtime_error("cannot open the font '" + file + "'");
    }
    FT_Stroker_New(face_->library, &face_->stroker);
}

FreeTypeFont::~FreeTypeFont() {
    // The stroker and the face were made from the library and must go before it.
    FT_Stroker_Done(face_->stroker);
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
}

bool FreeTypeFont::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face_->face, c) != 0;
}

float FreeTypeFont::Advance(char32_t c, float size, char32_t previous) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    // Size 20.4 is measured at 20 pixels and multiplied by 1.02.
    const float scale = size / pixels;
    float advance;
    if (auto it = advances_.find({c, pixels}); it != advances_.end()) {
        advance = it->second;
    } else {
        face_->SetSize(pixels);
        const FT_UInt index = FT_Get_Char_Index(face_->face, c);
        FT_Load_Glyph(face_->face, index, FT_LOAD_DEFAULT);
        advance = face_->face->glyph->advance.x / kFixed;
        // Only the plain advance is cached; kerning depends on the pair and is added afterwards.
        advances_[{c, pixels}] = advance;
    }
    float kerning = 0;
    if (previous != 0 && FT_HAS_KERNING(face_->face)) {
        // Needed again here, because a cached advance skips the SetSize above and the face may
        // still be at another size.
        face_->SetSize(pixels);
        FT_Vector k{};
        FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, previous),
                       FT_Get_Char_Index(face_->face, c), FT_KERNING_DEFAULT, &k);
        // Kerning is in 26.6 too: -32 draws the pair half a pixel closer.
        kerning = k.x / kFixed;
    }
    return (advance + kerning) * scale;
}

float FreeTypeFont::Ascent(float size) const {
    return size * face_->face->ascender / static_cast<float>(face_->face->units_per_EM);
}

float FreeTypeFont::Descent(float size) const {
    // FreeType gives the descender as negative below the baseline; the sign is turned so that the
    // result is a positive distance.
    return -size * face_->face->descender / static_cast<float>(face_->face->units_per_EM);
}

float FreeTypeFont::LineHeight(float size) const {
    return size * face_->face->height / static_cast<float>(face_->face->units_per_EM);
}

const Texture* FreeTypeFont::Place(int width, int height, const unsigned char* rows, int pitch,
                                   glm::ivec2& corner) {
    // Starts a new shelf when the glyph and its gap pass the right edge: with the pen at 2030, a
    // width of 20 gives 2051, over 2048. The pen moves up by the tallest glyph of the old shelf.
    if (pages_.empty() || pen_.x + width + kGlyphGap > kPageSize) {
        pen_.x = kGlyphGap;
        pen_.y += shelfHeight_ + kGlyphGap;
        shelfHeight_ = 0;
    }
    // Only the last page is filled; once a glyph does not fit above its shelves, the room left
    // there is not used again.
    if (pages_.empty() || pen_.y + height + kGlyphGap > kPageSize) {
        auto page = std::make_unique<Texture>(kPageSize, kPageSize, Texture::Format::Alpha8);
        page->mipmaps = false;
        // Pages are held by pointer, so the atlas addresses kept in the glyph cache survive growth
        // of this vector.
        pages_.push_back(std::move(page));
        pen_ = {kGlyphGap, kGlyphGap};
        shelfHeight_ = 0;
    }
    Texture& page = *pages_.back();
    corner = pen_;
    std::vector<std::uint8_t>& pixels = page.mutablePixels();
    for (int r = 0; r < height; ++r) {
        // Bitmap rows run from the top; the page's from the bottom.
        const int y = corner.y + height - 1 - r;
        std::copy_n(rows + static_cast<std::ptrdiff_t>(r) * pitch, width,
                    pixels.data() + static_cast<std::size_t>(y) * kPageSize + corner.x);
    }
    pen_.x += width + kGlyphGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return &page;
}

GlyphQuad FreeTypeFont::Glyph(char32_t c, float size, float outline) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    const float scale = size / pixels;
    // The outline is asked for at the drawn size; it is rasterised at the whole size.
    const int quarters = std::max(0, static_cast<int>(std::lround(outline / scale * 4)));
    const auto key = std::make_tuple(c, pixels, quarters);
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        Cached cached;
        face_->SetSize(pixels);
        const FT_UInt index = FT_Get_Char_Index(face_->face, c);
        if (FT_Load_Glyph(face_->face, index, FT_LOAD_NO_BITMAP) == 0) {
            FT_Glyph glyph = nullptr;
            if (FT_Get_Glyph(face_->face->glyph, &glyph) == 0) {
                if (quarters > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                    // The stroker takes 26.6 fixed point: a quarter pixel is 16 units.
                    FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(quarters) * 16,
                                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                    // Takes the outer border only, so the shape covers the letter's body as well;
                    // the last argument frees the unstroked glyph and puts the new one in its
                    // place.
                    FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
                }
                if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
                    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
                    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
                    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
                    if (w > 0 && h > 0) {
                        glm::ivec2 corner;
                        cached.atlas = Place(w, h, bitmap.buffer, bitmap.pitch, corner);
                        // left and top are measured from the pen on the baseline, y up: a bitmap
                        // 20 high with top 15 spans -5 to 15.
                        cached.min = {bitmapGlyph->left, bitmapGlyph->top - h};
                        cached.max = {bitmapGlyph->left + w, bitmapGlyph->top};
                        const float page = kPageSize;
                        cached.uv = {corner.x / page, corner.y / page, (corner.x + w) / page,
                                     (corner.y + h) / page};
                    }
                }
                FT_Done_Glyph(glyph);
            }
        }
        // Stored even when nothing was drawn, as for a space: the null atlas then answers later
        // calls without another try.
        it = glyphs_.emplace(key, cached).first;
    }
    const Cached& cached = it->second;
    return {cached.min * scale, cached.max * scale, cached.uv, cached.atlas};
}

}  // namespace marrow
