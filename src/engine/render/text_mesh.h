// Text standing in the world (the level number on a map peg), in the game's font.
//
// The text lies in the object's local XY plane, facing -Z (toward a camera that looks along +Z at
// it); characterSize is the height of one em in local units. An outline of outlineWidth ems is
// drawn behind the fill.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace marrow {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextMeshAlignment { Left, Center, Right };
std::span<const std::pair<std::string_view, TextAnchor>> EnumEntries(TextAnchor);
std::span<const std::pair<std::string_view, TextMeshAlignment>> EnumEntries(TextMeshAlignment);

class TextMesh : public Renderer {
public:
    static constexpr std::string_view kTypeName = "TextMesh";
    static void Describe(Describer<TextMesh>& d);

    std::string text;
    int fontSize = 64;           // pixels the glyphs are rasterised at
    float characterSize = 0.1f;  // local units per em
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextMeshAlignment alignment = TextMeshAlignment::Center;
    glm::vec4 color{1};
    float outlineWidth = 0;  // ems
    glm::vec4 outlineColor{0.231f, 0.184f, 0.29f, 1};

    // Size of the text block in local units.
    glm::vec2 Measure() const;
    void Collect(DrawCollector& out) const override;

private:
    mutable std::shared_ptr<Material> material_;
};

}  // namespace marrow
