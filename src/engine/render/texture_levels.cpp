/*
 * Builds the byte arrays for a texture upload from a texture's pixels. MakeLevels copies level 0,
 * premultiplies it if it has colour, then halves the last level again and again down to 1 x 1 when
 * mipmaps are wanted.
 */
#include "engine/render/texture_levels.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace marrow {
namespace {

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100. Alpha
        // itself is left alone.
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

// The level below: each pixel the mean of the 2 x 2 it covers; where a size is odd the last row or
// column is left out, as the halved size rounds down, unless the size is 1.
std::vector<std::uint8_t> Halve(const std::vector<std::uint8_t>& source, glm::ivec2 size, int channels) {
    const int w = std::max(size.x / 2, 1), h = std::max(size.y / 2, 1);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * channels);
    const std::size_t stride = static_cast<std::size_t>(size.x) * channels;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* top = source.data() + static_cast<std::size_t>(2 * y) * stride;
        // With a height of 1 there is no second row, so the one row counts twice; columns do the
        // same.
        const std::uint8_t* bottom = 2 * y + 1 < size.y ? top + stride : top;
        std::uint8_t* row = out.data() + static_cast<std::size_t>(y) * w * channels;
        for (int x = 0; x < w; ++x) {
            const int left = 2 * x * channels;
            const int right = (2 * x + 1 < size.x ? 2 * x + 1 : 2 * x) * channels;
            for (int c = 0; c < channels; ++c) {
                // The 2 rounds the mean, and four 255s still give 255.
                const unsigned sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                row[x * channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return out;
}

}  // namespace

TextureLevels MakeLevels(const Texture& texture, bool mipmaps) {
    TextureLevels levels;
    levels.channels = texture.bytesPerPixel();
    glm::ivec2 size(texture.width(), texture.height());
    levels.sizes.push_back(size);
    levels.pixels.push_back(texture.pixels());
    // Done on the copy, as the texture keeps straight colours, and before halving, so that clear
    // pixels add no colour to the means.
    if (levels.channels == 4) Premultiply(levels.pixels.back());
    // A 5 x 2 picture goes to 2 x 1 and then 1 x 1; an empty one stays at its single level.
    while (mipmaps && (size.x > 1 || size.y > 1)) {
        levels.pixels.push_back(Halve(levels.pixels.back(), size, levels.channels));
        size = glm::max(size / 2, glm::ivec2(1));
        levels.sizes.push_back(size);
    }
    return levels;
}

}  // namespace marrow
