// A picture on the GPU, with a copy of its pixels kept where the game reads or writes them.
//
// Textures are made without a GL context too (the game runs the same with none); they are uploaded
// when a renderer first draws them, and again after SetPixels. Pixel rows count from the bottom
// (row 0 is the lowest), as texture coordinates do (v up); FromPng turns the file's rows over.
// Colours are straight (not premultiplied) in the copy; the renderer premultiplies when uploading.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_levels.h"

namespace marrow {

class Texture {
public:
    enum class Format { Rgba8, Alpha8 };

    Texture(int width, int height, Format format = Format::Rgba8);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG; an empty texture (0 x 0) and an error in the log when it cannot.
    static std::unique_ptr<Texture> FromPng(const std::string& file);
    // The same without logging, for any thread: on failure, why goes into `error`.
    static std::unique_ptr<Texture> FromPng(const std::string& file, std::string& error);
    // Writes the pixels as a PNG (top row first, as image files are); false when it cannot.
    bool SavePng(const std::string& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba8 ? 4 : 1; }

    // Colours 0 to 1; an Alpha8 texture reads as white with that alpha. Outside the picture: clear.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    // The rectangle (x, y, width, height) of pixels of the source copied in at (x, y) of this one.
    void CopyFrom(const Texture& source, glm::ivec4 sourceRect, glm::ivec2 at);
    // Fills the texture with the source scaled to fit (bilinear), as a blit into a target does.
    void Blit(const Texture& source);
    const std::vector<std::uint8_t>& pixels() const {
        if (dropped_) Restore();
        return pixels_;
    }
    std::vector<std::uint8_t>& mutablePixels() {
        if (dropped_) Restore();
        ++revision_;
        return pixels_;
    }

    // Pixels that can be made again from elsewhere (an atlas page, from its picture files): the
    // renderer then drops this copy once the picture is on the GPU, which halves what it costs in
    // memory, and the next reader of the pixels has `restore` fill them again, as they were.
    void SetRestore(std::function<void(std::vector<std::uint8_t>&)> restore) {
        restore_ = std::move(restore);
    }
    bool restorable() const { return static_cast<bool>(restore_); }
    // Frees the copy of a restorable texture (nothing otherwise). The pixels stay the same to every
    // reader, so this counts as reading.
    void DropPixels() const;

    // Levels for the GPU being made ahead on a worker (texture_levels.h), from these pixels, which
    // must not change until they are taken. The renderer takes them at the first upload when they
    // were made for the mipmapping it wants and for the pixels as they are then.
    void SetPrepared(std::shared_future<TextureLevels> levels, bool mipmapped);
    std::shared_future<TextureLevels> TakePrepared(bool mipmapped) const;
    // Counts changes, so the renderer knows when to upload again.
    std::uint64_t revision() const { return revision_; }
    // Unique over the process, never reused: the renderer keys its GPU copies by it.
    std::uint64_t serial() const { return serial_; }

    bool smooth = true;   // linear filtering with mipmaps
    bool repeat = false;  // wrap instead of clamping
    bool mipmaps = true;  // smooth textures get a mipmap chain unless this is off

    // Serials of textures destroyed since the last call; the renderer frees their GPU copies.
    static std::vector<std::uint64_t> TakeReleased();

private:
    void Restore() const;

    int width_, height_;
    Format format_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool dropped_ = false;
    std::function<void(std::vector<std::uint8_t>&)> restore_;
    struct Prepared {
        std::shared_future<TextureLevels> levels;
        bool mipmapped = false;
        std::uint64_t revision = 0;
    };
    mutable Prepared prepared_;
    std::uint64_t revision_ = 1;
    std::uint64_t serial_;
};

}  // namespace marrow
