/*
 * Draws frames on demand through an offscreen context and keeps the global Screen size in step
 * with its own. Shot builds on Capture and Capture on Draw, so without graphics Draw's one test
 * refuses all three.
 */
#include "engine/host/headless_host.h"

#include "engine/host/device.h"
#include "engine/host/gl_context.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace marrow {

HeadlessHost::HeadlessHost(Options options)
    : clock_(options.localStart, options.utcOffsetSeconds), size_(options.size) {
    Screen::SetSize(size_.x, size_.y);
    if (!options.graphics) return;
    GlContext::Options gl;
    gl.size = size_;
    gl.offscreen = true;
    gl.resizable = false;
    context_ = std::make_unique<GlContext>(gl);
    renderer_ = std::make_unique<RenderSystem>(RenderSystem::Options{options.samples});
    Device::SetGraphicsInfo(RenderSystem::GraphicsInfo());
}

HeadlessHost::~HeadlessHost() {
    // The renderer goes first, while the context it was made under still exists.
    renderer_.reset();
    context_.reset();
}

void HeadlessHost::Resize(glm::ivec2 size) {
    size_ = size;
    Screen::SetSize(size.x, size.y);
}

bool HeadlessHost::Draw() {
    if (!renderer_) return false;
    // Screen is global, so the size is set again in case something changed it since.
    Screen::SetSize(size_.x, size_.y);
    renderer_->Render();
    if (overlay_) {
        renderer_->BindFrame();
        overlay_();
    }
    return true;
}

std::unique_ptr<Texture> HeadlessHost::Capture() {
    if (!Draw()) return nullptr;
    return renderer_->ReadFrame();
}

bool HeadlessHost::Shot(const std::string& file) {
    auto frame = Capture();
    return frame && frame->SavePng(file);
}

}  // namespace marrow
