#include "engine/canvas/label.h"

#include <set>

#include "engine/canvas/ui_assets.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace marrow {

void Label::Describe(Describer<Label>& d) {
    d.Inherit<Graphic>()
        .Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("alignment", &Label::alignment)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("wrap", &Label::wrap)
        .Field("richText", &Label::richText)
        .Field("bestFit", &Label::bestFit)
        .Field("minSize", &Label::minSize)
        .Field("outlineColor", &Label::outlineColor)
        .Field("outlineWidth", &Label::outlineWidth)
        .Field("personal", &Label::personal);
}

Font* Label::usedFont() const {
    return font != nullptr ? font : UiAssets::DefaultFont();
}

TextSettings Label::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.wrap = wrap;
    s.richText = richText;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.alignment = alignment;
    s.color = color;
    return s;
}

namespace {
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.wrap == b.wrap &&
           a.richText == b.richText && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.alignment == b.alignment && a.color == b.color;
}
}  // namespace

const TextLayout& Label::layout() {
    const Font* f = usedFont();
    const RectTransform* rt = rectTransform();
    const UiRect r = rt != nullptr ? rt->rect() : UiRect{};
    const glm::vec4 box(r.x, r.y, r.width, r.height);
    const TextSettings settings = Settings();
    if (cached_ && cachedText_ == text && cachedBox_ == box && cachedFont_ == f &&
        SameSettings(settings, cachedSettings_))
        return layout_;
    cached_ = true;
    cachedText_ = text;
    cachedBox_ = box;
    cachedFont_ = f;
    cachedSettings_ = settings;
    layout_ = f != nullptr ? LayoutText(*f, text, settings, box) : TextLayout{};
    // Text must never spill out of its box: say so once for each text that does, so that a check of
    // the log finds the page to fix.
    if (!layout_.fits && box.z > 0 && box.w > 0)
        LogWarning("Label '{}': \"{}\" does not fit its {}x{} box even at size {}", object().Path(),
                   personal ? std::string("(personal text)")
                   : typed  ? std::string("(typed text)")
                            : text,
                   box.z, box.w, layout_.fontSize);
    return layout_;
}

float Label::preferredWidth() {
    const Font* f = usedFont();
    if (f == nullptr) return 0;
    TextSettings s = Settings();
    s.wrap = false;
    s.bestFit = false;
    return LayoutText(*f, text, s, glm::vec4(0, 0, 1e6f, 1e6f)).size.x;
}

std::string Label::ShownText() const {
    return personal ? std::string() : PlainText(text, richText);
}

void Label::Fill(UiMeshBuilder& mesh) {
    Font* f = usedFont();
    if (f == nullptr || text.empty()) return;
    const TextLayout& laid = layout();
    // Glyphs are rasterised at the pixels they cover, then drawn back at canvas units.
    const float scale = mesh.pixelScale > 0 ? mesh.pixelScale : 1;
    const float pixels = laid.fontSize * scale;
    static std::set<char32_t> warned;
    auto emit = [&](bool outline) {
        for (const LaidGlyph& g : laid.glyphs) {
            if (g.c == U' ' || g.c == U'\t') continue;
            if (!f->HasGlyph(g.c)) {
                // A missing glyph is left out rather than drawn as a box. Authored text names the
                // character, so that a check of the log finds the term to fix; typed text is said
                // once a label, as the characters in their order would spell out what was typed.
                if (outline) continue;
                if (typed || personal) {
                    if (!typedGlyphReported_)
                        LogWarning("Label '{}': the font lacks characters of the typed text",
                                   object().Path());
                    typedGlyphReported_ = true;
                } else if (warned.insert(g.c).second) {
                    LogWarning("Label '{}': the font has no glyph U+{:04X}", object().Path(),
                               static_cast<unsigned>(g.c));
                }
                continue;
            }
            const GlyphQuad q = f->Glyph(g.c, pixels, outline ? outlineWidth * scale : 0);
            if (q.atlas == nullptr) continue;
            mesh.SetTexture(q.atlas);
            glm::vec4 c = outline ? outlineColor : g.color * tint;
            if (outline) c.w *= g.color.w;
            mesh.Quad(g.pen + q.min / scale, g.pen + q.max / scale, q.uv, c);
        }
    };
    if (outlineWidth > 0) emit(true);
    emit(false);
}

}  // namespace marrow
