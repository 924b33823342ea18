/*
 * Owns the framebuffers a frame is drawn into: a multisampled one when samples are in use, and a
 * plain one whose colour is a texture. Ensure creates or resizes them and must run before drawing;
 * Resolve then copies the multisampled colour into the texture. samples_ decides which path both
 * take, and the GL context must be current throughout, destruction included.
 */
#include "engine/render/frame_target.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace marrow {

FrameTarget::FrameTarget(int wantedSamples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver allows 4 gives 4; 0 or less turns multisampling off.
    samples_ = std::clamp(wantedSamples, 0, static_cast<int>(maxSamples));
}

FrameTarget::~FrameTarget() {
    glDeleteFramebuffers(1, &msFbo_);
    glDeleteRenderbuffers(1, &msColor_);
    glDeleteRenderbuffers(1, &msDepth_);
    glDeleteFramebuffers(1, &frameFbo_);
    glDeleteTextures(1, &frameColor_);
    glDeleteRenderbuffers(1, &frameDepth_);
}

void FrameTarget::Ensure(int w, int h) {
    // An unchanged size returns at once and leaves the bindings alone, whereas a rebuild ends with
    // frameFbo_ bound.
    if (w == width_ && h == height_ && frameFbo_ != 0) return;
    width_ = w;
    height_ = h;
    if (samples_ > 0) {
        if (msFbo_ == 0) {
            glGenFramebuffers(1, &msFbo_);
            glGenRenderbuffers(1, &msColor_);
            glGenRenderbuffers(1, &msDepth_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
        // A resize gives new storage to the same names. Colour and depth share one sample count,
        // since a framebuffer of mixed counts is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogWarning("multisampling is not available here: drawing without it");
            // Zero stays for the object's life, so the code below gives the plain framebuffer its
            // own depth and Resolve does nothing.
            samples_ = 0;
            glDeleteFramebuffers(1, &msFbo_);
            glDeleteRenderbuffers(1, &msColor_);
            glDeleteRenderbuffers(1, &msDepth_);
            msFbo_ = msColor_ = msDepth_ = 0;
        }
    }
    if (frameFbo_ == 0) {
        glGenFramebuffers(1, &frameFbo_);
        glGenTextures(1, &frameColor_);
    }
    glBindTexture(GL_TEXTURE_2D, frameColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps, which this texture lacks; without this line it
    // would sample as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_, 0);
    // Only a frame drawn without multisampling needs depth and stencil of its own: the multisampled
    // one is resolved into it by colour alone, and what is drawn on it after (the debug console)
    // tests neither. 4 bytes a pixel, 3.5 MB at 720 x 1280.
    if (samples_ == 0) {
        if (frameDepth_ == 0) glGenRenderbuffers(1, &frameDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    }
}

void FrameTarget::Resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
    // Resolving a multisampled source requires equal source and destination rectangles and
    // matching colour formats, here RGBA8 on both sides.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace marrow
