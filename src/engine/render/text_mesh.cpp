/*
 * Turns a string into textured quads in the object's local XY plane and hands them to the draw
 * collector as one mesh. Measure splits the text into lines and sums glyph advances in font
 * pixels, then scales the block to local units. Collect undoes that scale, hangs the block on the
 * anchor and walks the same lines and advances again, so a change to the spacing rules in one has
 * to be made in the other, or the text drifts off its anchor.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/render/draw_collector.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/render_resources.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {

constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft},
    {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter},
    {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},
    {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};
constexpr std::array<std::pair<std::string_view, TextMeshAlignment>, 3> kAlignmentNames{{
    {"Left", TextMeshAlignment::Left},
    {"Center", TextMeshAlignment::Center},
    {"Right", TextMeshAlignment::Right},
}};

// Splits at '\n' alone, so n breaks give n + 1 lines: "" is one empty line, and "a\n" is "a"
// followed by an empty line that still adds height.
std::vector<std::u32string> Lines(const std::string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : Utf8CodePoints(text)) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

}  // namespace

std::span<const std::pair<std::string_view, TextAnchor>> EnumEntries(TextAnchor) {
    return kAnchorNames;
}
std::span<const std::pair<std::string_view, TextMeshAlignment>> EnumEntries(TextMeshAlignment) {
    return kAlignmentNames;
}

void TextMesh::Describe(Describer<TextMesh>& d) {
    d.Inherit<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("color", &TextMesh::color)
        .Field("outlineWidth", &TextMesh::outlineWidth)
        .Field("outlineColor", &TextMesh::outlineColor);
}

glm::vec2 TextMesh::Measure() const {
    Font& font = RenderResources::Get().font();
    const float px = static_cast<float>(fontSize);
    float widest = 0;
    const auto lines = Lines(text);
    for (const auto& line : lines) {
        float w = 0;
        char32_t previous = 0;
        for (char32_t c : line) {
            // The previous character lets the font adjust the gap for the pair; 0 at the start of
            // a line stands for no neighbour.
            w += font.Advance(c, px, previous);
            previous = c;
        }
        widest = std::max(widest, w);
    }
    // fontSize sets the sharpness, not the size: at 64 pixels and a characterSize of 0.1, a pixel
    // is 0.0015625 units and an em of 64 pixels is 0.1.
    const float perPixel = characterSize / px;
    // An empty text still has one line; the count must not wrap below zero.
    const auto gaps = static_cast<float>(std::max<std::size_t>(lines.size(), 1) - 1);
    // Line steps separate baselines, so three lines have two steps, plus the ascent above the
    // first baseline and the descent below the last.
    const float height = font.LineHeight(px) * lineSpacing * gaps + font.Ascent(px) + font.Descent(px);
    return glm::vec2(widest, height) * perPixel;
}

void TextMesh::Collect(DrawCollector& out) const {
    if (text.empty()) return;
    Font& font = RenderResources::Get().font();
    const float px = static_cast<float>(fontSize);
    const float perPixel = characterSize / px;
    const auto lines = Lines(text);
    const glm::vec2 block = Measure() / perPixel;  // in font pixels
    // Relies on the enumerators standing row by row, three to a row: MiddleRight is 5, so column 2
    // and row 1. A block of 100 x 40 then has its top-left corner at (-100, 20).
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // The block's top-left corner relative to the anchor point, in font pixels (y up).
    const glm::vec2 topLeft(-block.x * 0.5f * column, block.y * 0.5f * row);

    // The mesh is drawn with a single texture: the first glyph that has an atlas chooses it, and a
    // glyph on another is left out while the pen still moves past it.
    const Texture* atlas = nullptr;
    Mesh& mesh = out.Scratch();
    const float outlinePixels = outlineWidth * px;
    // Pass 0 is the outline, skipped when its width is zero, and pass 1 the fill. The outlines of
    // the whole text come first in the mesh, so that no letter's outline covers its neighbour's
    // fill.
    for (int pass = outlinePixels > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool outline = pass == 0;
        float baseline = topLeft.y - font.Ascent(px);
        for (const auto& line : lines) {
            float width = 0;
            char32_t previous = 0;
            for (char32_t c : line) {
                width += font.Advance(c, px, previous);
                previous = c;
            }
            float pen = topLeft.x + (block.x - width) * 0.5f * static_cast<float>(alignment);
            previous = 0;
            for (char32_t c : line) {
                // The difference is the pair adjustment alone. It shifts this glyph before it is
                // placed; the plain advance is added afterwards, and the two sum to what the width
                // loop counted.
                pen += font.Advance(c, px, previous) - font.Advance(c, px);
                const GlyphQuad g = font.Glyph(c, px, outline ? outlinePixels : 0);
                if (g.atlas != nullptr && (atlas == nullptr || atlas == g.atlas)) {
                    atlas = g.atlas;
                    const glm::vec2 lo = (glm::vec2(pen, baseline) + g.min) * perPixel;
                    const glm::vec2 hi = (glm::vec2(pen, baseline) + g.max) * perPixel;
                    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
                    mesh.positions.insert(
                        mesh.positions.end(),
                        {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}});
                    mesh.uvs.insert(mesh.uvs.end(),
                                    {{g.uv.x, g.uv.y}, {g.uv.z, g.uv.y}, {g.uv.z, g.uv.w}, {g.uv.x, g.uv.w}});
                    mesh.colors.insert(mesh.colors.end(), 4, outline ? outlineColor : color);
                    // Both triangles run clockwise with x to the right and y up; swapping indices
                    // would turn the face round.
                    mesh.indices.insert(mesh.indices.end(),
                                        {base, base + 2, base + 1, base, base + 3, base + 2});
                }
                pen += font.Advance(c, px);
                previous = c;
            }
            baseline -= font.LineHeight(px) * lineSpacing;
        }
    }
    if (atlas == nullptr) return;
    // Made at the first draw that has a glyph and kept for later ones; the atlas is set at each
    // draw, since the glyphs may by then come from another.
    if (!material_) material_ = std::make_shared<Material>("Marrow/Text");
    material_->SetTexture("_MainTex", atlas);
    mesh.MarkChanged();
    out.Add(mesh, *material_, transform().localToWorld(), sortingOrder, false);
}

}  // namespace marrow
