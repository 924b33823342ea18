// A named part of a texture, as UI images and particles draw it.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace marrow {

class Texture;

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 in the texture (v up)
    glm::vec2 size{0};         // pixels at the reference resolution
    glm::vec4 border{0};       // left, bottom, right, top pixels that a sliced image keeps unscaled
    glm::vec2 pivot{0.5f};
};

}  // namespace marrow
