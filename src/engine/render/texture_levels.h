// A picture as the GPU takes it: premultiplied (so that filtering never darkens the edges of a
// picture) and, when asked, with its whole mipmap chain, each level the mean of 2 x 2 pixels of the
// one above.
//
// Making the levels is plain CPU work that may run on any thread: the atlas makes those of its
// pages on workers while start-up goes on (Texture::SetPrepared), and the first frame only hands
// them to GL. The chain is made here rather than by glGenerateMipmap, which on a software
// rasteriser draws every level with a shader that it first has to compile.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace marrow {

class Texture;

struct TextureLevels {
    int channels = 4;  // 4: RGBA; 1: alpha alone
    std::vector<glm::ivec2> sizes;
    std::vector<std::vector<std::uint8_t>> pixels;  // level 0 first, rows from the bottom
};

TextureLevels MakeLevels(const Texture& texture, bool mipmaps);

}  // namespace marrow
