// A picture on the GPU, with a copy of its pixels kept where the game reads or writes them.
//
// Textures are made without a GL context too (the game runs the same with none); they are uploaded
// when a renderer first draws them, and again after SetPixels.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace marrow {

class Texture {
public:
    enum class Format { Rgba8, Alpha8 };

    Texture(int width, int height, Format format = Format::Rgba8);
    // Loads a PNG; an empty texture (0 x 0) and an error in the log when it cannot.
    static std::unique_ptr<Texture> FromPng(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }

    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& mutablePixels() {
        ++revision_;
        return pixels_;
    }
    // Counts changes, so the renderer knows when to upload again.
    std::uint64_t revision() const { return revision_; }

    bool smooth = true;   // linear filtering with mipmaps
    bool repeat = false;  // wrap instead of clamping

private:
    int width_, height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 1;
};

}  // namespace marrow
