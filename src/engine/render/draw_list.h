// What the canvas hands to the renderer each frame: textured quads and glyph runs in screen pixels,
// in drawing order, each with the clip rectangle and mask that limit it.
//
// The canvas fills one CanvasDrawList per canvas (sorted by the canvas's sorting order); the renderer
// batches quads that share a texture, material and mask depth into one draw call where no quad drawn
// between them overlaps them (clips are cut into the geometry). Positions are pixels
// from the bottom-left corner of the screen.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace marrow {

class Material;
class Texture;

struct UiVertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;
    glm::vec4 color;  // multiplies the texture (an alpha-only texture, such as a glyph atlas, tints)
};

struct UiClip {
    bool enabled = false;
    glm::vec4 rect{0};  // x, y, width, height in screen pixels
    int maskDepth = 0;  // nesting depth of stencil masks in force (0: none)
};

struct UiCommand {
    enum class Kind {
        Triangles,  // vertices[first .. first + count) as triangles
        PushMask,   // the following triangles (count of them) write the stencil at maskDepth + 1
        PopMask,    // the mask of the last PushMask is removed
    };
    Kind kind = Kind::Triangles;
    const Texture* texture = nullptr;  // nullptr: plain colour
    int first = 0;
    int count = 0;
    UiClip clip;
    // nullptr: the plain canvas shader. Else a canvas shader ("Custom/SpriteGlow") with its
    // parameters; the texture above is still the picture drawn. Last, so that the members before it
    // keep their places.
    const Material* material = nullptr;
};

struct CanvasDrawList {
    int sortingOrder = 0;
    std::vector<UiVertex> vertices;
    std::vector<UiCommand> commands;

    void Clear() {
        vertices.clear();
        commands.clear();
    }
};

}  // namespace marrow
