/*
 * Draws a whole frame off screen and then shows it or reads it back. Render clears once, draws the
 * cameras by depth and the canvases by sorting order over them, and resolves the result.
 * BindFrame, Present and ReadFrame work on that resolved frame, so they belong after Render. The
 * GL objects live in Impl, and a GL context must be current from construction to destruction.
 */
#include "engine/render/render_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/gl_util.h"
#include "engine/render/render_system_impl.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace marrow {

// Records the canvas vertex layout (two floats of position, two of uv, four of colour) in uiVao.
// The buffer has to be bound before the attribute calls, because each of them stores the buffer
// bound at that moment.
RenderSystem::Impl::Impl(int wantedSamples) : frame(wantedSamples) {
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glEnableVertexAttribArray(VertexAttribute::kPosition);
    glVertexAttribPointer(VertexAttribute::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(VertexAttribute::kUv);
    glVertexAttribPointer(VertexAttribute::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(VertexAttribute::kColor);
    glVertexAttribPointer(VertexAttribute::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, color)));
    // Unbinding keeps later attribute set-up from changing uiVao.
    glBindVertexArray(0);
}

// These calls delete GL objects, so the context that made them must still be current.
RenderSystem::Impl::~Impl() {
    programs.Clear();
    gpu.Clear();
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiVbo);
}

RenderSystem::RenderSystem(Options options) : impl_(std::make_unique<Impl>(options.samples)) {}

// Defaulted here, where Impl is a complete type, as std::unique_ptr needs in order to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Render(std::span<const CanvasDrawList> canvases) {
    Impl& d = *impl_;
    d.gpu.FreeReleased();
    // The counts start over, so stats() describes the latest Render alone.
    d.stats = {};
    d.frame.Ensure(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, d.frame.drawFbo());
    glViewport(0, 0, d.frame.width(), d.frame.height());
    // glClear obeys the scissor and the write masks, so a state left over from earlier drawing
    // would leave parts of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // One clear of the whole frame; when the first camera fills the screen with its colour, in that
    // colour, so that it need not clear again (clearing is costly on a software rasteriser).
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    // The rectangle must be exactly the full one: a first camera covering half the screen gets a
    // black clear of the frame, and its own background is left to DrawCamera.
    const bool firstClears = !cameras.empty() && cameras.front()->clearFlags == CameraClear::Color &&
                             cameras.front()->rect == glm::vec4(0, 0, 1, 1);
    const glm::vec4 clear = firstClears ? cameras.front()->backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.x, clear.y, clear.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        d.DrawCamera(*cameras[i], i == 0 && firstClears);
        ++d.stats.cameras;
    }
    // Canvases use the whole frame, whatever viewport the cameras left behind.
    glViewport(0, 0, d.frame.width(), d.frame.height());
    std::vector<const CanvasDrawList*> lists = CanvasLists::Sorted();
    for (const CanvasDrawList& list : canvases) lists.push_back(&list);
    // The sort is stable, so among equal orders the registered lists come before those passed in:
    // registered 5 and 0 with a passed 0 draw as registered 0, passed 0, registered 5.
    std::stable_sort(lists.begin(), lists.end(), [](const CanvasDrawList* a, const CanvasDrawList* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const CanvasDrawList* list : lists) d.DrawCanvas(*list);
    glBindVertexArray(0);
    // Drawing went into drawFbo, while the methods below use frameFbo.
    d.frame.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::Finish() {
    glFinish();
}

void RenderSystem::BindFrame() {
    Impl& d = *impl_;
    // Without a frame the name is 0, which in GL is the window's own framebuffer, so nothing is
    // bound.
    if (d.frame.frameFbo() == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, d.frame.frameFbo());
    glViewport(0, 0, d.frame.width(), d.frame.height());
}

void RenderSystem::Present(int windowWidth, int windowHeight) {
    Impl& d = *impl_;
    if (d.frame.frameFbo() == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frame.frameFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; otherwise the frame is stretched to the window with
    // smoothing, without keeping its proportions.
    const bool same = windowWidth == d.frame.width() && windowHeight == d.frame.height();
    glBlitFramebuffer(0, 0, d.frame.width(), d.frame.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::unique_ptr<Texture> RenderSystem::ReadFrame() const {
    const Impl& d = *impl_;
    auto frame = std::make_unique<Texture>(d.frame.width(), d.frame.height());
    if (d.frame.frameFbo() == 0) return frame;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frame.frameFbo());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t>& pixels = frame->mutablePixels();
    glReadPixels(0, 0, d.frame.width(), d.frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave alpha below full in the frame, so it is set to opaque to keep the picture
    // from showing as see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
}

bool RenderSystem::SaveScreenshot(const std::string& file) const {
    return ReadFrame()->SavePng(file);
}

const FrameStats& RenderSystem::stats() const {
    return impl_->stats;
}

int RenderSystem::samples() const {
    return impl_->frame.samples();
}

// Asks the current context, so one must exist. A string that GL does not give becomes an empty
// one.
GraphicsFacts RenderSystem::GraphicsInfo() {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s != nullptr ? s : "");
    };
    GraphicsFacts facts;
    facts.api = "OpenGLES3";
    facts.vendor = text(GL_VENDOR);
    facts.renderer = text(GL_RENDERER);
    facts.version = text(GL_VERSION);
    // Only some desktop drivers report their video memory, through this extension (in KB).
    constexpr GLenum kDedicatedVideoMemoryNvx = 0x9047;
    constexpr int kKilobytesPerMegabyte = 1024;
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name == nullptr || std::string_view(name) != "GL_NVX_gpu_memory_info") continue;
        // Reached only for the extension that defines this query. The answer is in KB, so 8388608
        // becomes 8192 MB; on an error or zero, memoryMegabytes keeps its default.
        GLint kilobytes = 0;
        glGetIntegerv(kDedicatedVideoMemoryNvx, &kilobytes);
        if (glGetError() == GL_NO_ERROR && kilobytes > 0)
            facts.memoryMegabytes = kilobytes / kKilobytesPerMegabyte;
        break;
    }
    return facts;
}

}  // namespace marrow
