// Writes a graphic's triangles into a canvas's draw list: positions in the graphic's own space are
// carried to the screen, colours take the canvas group's alpha, and each change of texture or clip
// starts a new command.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace marrow {

class UiMeshBuilder {
public:
    UiMeshBuilder(CanvasDrawList& list, const glm::mat4& toScreen, float alpha, const UiClip& clip,
                  UiCommand::Kind kind = UiCommand::Kind::Triangles);

    void SetTexture(const Texture* texture) { texture_ = texture; }
    void SetMaterial(const Material* material) { material_ = material; }
    // Screen pixels per canvas unit of the canvas being drawn (text is rasterised at that size).
    float pixelScale = 1;
    // A quad from its lower-left and upper-right corners; uv is u0, v0, u1, v1.
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color);
    // A quad from four corners (lower-left, upper-left, upper-right, lower-right).
    void Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::vec4 color);
    void Triangle(const glm::vec2 pos[3], const glm::vec2 uv[3], glm::vec4 color);

    // Vertices this builder has written.
    int written() const { return written_; }
    // Index of the first vertex written, or -1.
    int first() const { return first_; }

private:
    void Vertex(glm::vec2 p, glm::vec2 uv, glm::vec4 color);
    UiCommand& Command();

    CanvasDrawList& list_;
    glm::mat4 toScreen_;
    float alpha_;
    UiClip clip_;
    UiCommand::Kind kind_;
    const Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
    int written_ = 0;
    int first_ = -1;
};

}  // namespace marrow
