// Text drawn from a Font inside its rectangle (see text_layout.h for breaking and fitting).
//
// The text shrinks to fit its box by default (down to minSize), so it never overflows; a text that
// does not fit even then is logged as a warning, once for each text and box. Glyphs are
// asked from the font at the size they cover on screen, so they stay sharp at every scale. An outline
// is drawn under the fill when outlineWidth is above 0. A personal text is drawn and nothing else.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"
#include "engine/localization/text_target.h"
#include "engine/render/font.h"

namespace marrow {

// A Localize component on the same object sets the text to its term (TextTarget).
class Label : public Graphic, public TextTarget {
public:
    static constexpr std::string_view kTypeName = "Label";
    static void Describe(Describer<Label>& d);

    std::string text;
    Font* font = nullptr;  // nullptr: the default font
    float fontSize = 32;   // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool bestFit = true;
    float minSize = 22;
    glm::vec4 outlineColor{0.231f, 0.184f, 0.290f, 1};  // ink
    float outlineWidth = 0;                             // canvas units
    // The text is the player's personal data (a legal name, an ID number): it is drawn, but never
    // listed (ShownText) and never quoted in a log line.
    bool personal = false;
    // The text is what the player types (set by the input field that shows it): never quoted in a
    // log line, nor any character of it.
    bool typed = false;

    void SetText(std::string value) override { text = std::move(value); }

    // The layout for the current rectangle (cached until text, size or box change).
    const TextLayout& layout();
    // Width of the text on one line at fontSize, ignoring the box.
    float preferredWidth();
    Font* usedFont() const;

    void Fill(UiMeshBuilder& mesh) override;
    std::string ShownText() const override;

    Label() { raycastTarget = false; }

private:
    TextSettings Settings() const;
    TextLayout layout_;
    std::string cachedText_;
    glm::vec4 cachedBox_{-1};
    TextSettings cachedSettings_;
    const Font* cachedFont_ = nullptr;
    bool cached_ = false;
    bool typedGlyphReported_ = false;
};

}  // namespace marrow
