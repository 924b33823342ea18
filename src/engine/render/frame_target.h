// The offscreen frame the renderer draws into: a multisampled colour and depth-stencil pair when
// multisampling is on, resolved into a single-sampled colour texture; or, without multisampling,
// that texture with a depth-stencil of its own. Made, and remade on a change of size, before a
// frame is drawn.
#pragma once

#include <GLES3/gl3.h>

namespace marrow {

class FrameTarget {
public:
    // Samples asked for; fewer when the context allows fewer.
    explicit FrameTarget(int wantedSamples);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers for a frame of w x h pixels unless they have that size already.
    void Ensure(int w, int h);
    // The framebuffer that a frame is drawn into, and the one that it is resolved into.
    GLuint drawFbo() const { return samples_ > 0 ? msFbo_ : frameFbo_; }
    GLuint frameFbo() const { return frameFbo_; }
    // Copies the multisampled frame into the single-sampled one (nothing without multisampling).
    void Resolve() const;

    int samples() const { return samples_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int samples_ = 0;
    int width_ = 0, height_ = 0;
    GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    GLuint frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
};

}  // namespace marrow
