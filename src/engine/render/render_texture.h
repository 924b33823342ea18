// A texture that pictures are drawn into off screen: temporary targets for pixel work such as
// building a glow from a sprite.
//
// Targets keep their pixels in the texture's copy, so reading them back works the same with and
// without a GL context. Temporary targets are pooled: GetTemporary hands out a free one of that size
// or makes one; ReleaseTemporary gives it back.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace marrow {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, Format::Rgba8) { mipmaps = false; }

    static RenderTexture* GetTemporary(int width, int height);
    static void ReleaseTemporary(RenderTexture* target);
    // Drops every pooled target (at engine shutdown, and in tests).
    static void ReleaseAll();

    // The target that ReadPixels reads from; nullptr for none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    // Copies the rectangle (x, y, width, height; y from the bottom) of the active target into the
    // texture at (x, y). Logs an error and copies nothing when no target is active.
    static void ReadPixels(Texture& into, glm::ivec4 rect, glm::ivec2 at);
};

}  // namespace marrow
