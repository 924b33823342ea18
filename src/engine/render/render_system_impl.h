// The renderer's insides, for the files that draw one stage of a frame each:
//   render_system.cpp   the frame: clear, cameras, canvases, resolve; read-back and present
//   camera_pass.cpp     one camera's shapes: sorting, joining lit shapes, the outline and shadow passes
//   canvas_pass.cpp     one canvas draw list: clipping, batching, stencil masks
// Private to the renderer.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/render/draw_collector.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_target.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_sources.h"

namespace marrow {

class Camera;

struct RenderSystem::Impl {
    explicit Impl(int wantedSamples);
    ~Impl();

    FrameStats stats;
    GlPrograms programs;
    GpuCache gpu;
    FrameTarget frame;
    // Canvas vertices stream through these.
    GLuint uiVao = 0, uiVbo = 0;
    DrawCollector collector;
    std::vector<UiVertex> clipped, uiVertices;       // a canvas's triangles, clipped; then in drawing order
    std::vector<std::unique_ptr<Mesh>> batchMeshes;  // joined shapes, one a group

    void DrawCamera(const Camera& camera, bool cleared);
    void DrawItem(const marrow::DrawItem& item, const Camera& camera, ShaderProgram program,
                  glm::vec2 viewport);
    void DrawCanvas(const CanvasDrawList& list);
    void DrawUiBatch(const UiCommand& style, std::size_t first, std::size_t count, float alphaClip);
};

}  // namespace marrow
