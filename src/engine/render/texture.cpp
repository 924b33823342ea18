/*
 * Keeps a picture's bytes in memory, lowest row first, together with the marks by which a renderer
 * keeps its GPU copy in step. Changes go through mutablePixels, which raises the revision; levels
 * prepared ahead are handed over only while that revision still matches. A restorable texture may
 * drop its bytes, and the readers here fill them again before touching them. On destruction the
 * serial joins a shared list that TakeReleased empties.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/scene/log.h"

namespace marrow {
namespace {

// Atomic because pictures may be decoded on several threads at once, each construction taking a
// number. Counting starts at 1, so 0 is not handed out to the first texture.
std::atomic<std::uint64_t> g_nextSerial{1};

struct Released {
    std::mutex lock;
    std::vector<std::uint64_t> serials;
};

// Never destroyed: textures held by other statics are released after it would be.
Released& ReleasedList() {
    static Released* released = new Released;
    return *released;
}

// Clamps before rounding, so 1.5 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Negative sizes become 0, and the pixels start as zeros, which is clear black. The product is
// widened before it is multiplied, so that a large picture does not overflow an int.
Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), serial_(g_nextSerial++) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
}

Texture::~Texture() {
    Released& released = ReleasedList();
    std::lock_guard guard(released.lock);
    released.serials.push_back(serial_);
}

std::vector<std::uint64_t> Texture::TakeReleased() {
    Released& released = ReleasedList();
    std::lock_guard guard(released.lock);
    // Taking and emptying happen under one lock, so a serial is reported once and none added
    // meanwhile is lost.
    return std::exchange(released.serials, {});
}

std::unique_ptr<Texture> Texture::FromPng(const std::string& file) {
    std::string error;
    auto texture = FromPng(file, error);
    // A failed load comes back as a 0 x 0 texture, not as null, so the width is the test.
    if (texture->width() == 0) LogError("cannot load the picture '{}': {}", file, error);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPng(const std::string& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count and
    // does not describe the data.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        // The library keeps only the last reason, for every thread at once: it may be another's.
        const char* reason = stbi_failure_reason();
        error = reason != nullptr ? reason : "unreadable";
        return std::make_unique<Texture>(0, 0);
    }
    auto texture = std::make_unique<Texture>(w, h);
    std::vector<std::uint8_t>& pixels = texture->mutablePixels();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Turns the rows over: with h = 3, row 0 is filled from the file's row 2.
    for (int y = 0; y < h; ++y) {
        std::copy_n(data + static_cast<std::size_t>(h - 1 - y) * row, row, pixels.data() + y * row);
    }
    stbi_image_free(data);
    return texture;
}

void Texture::SetPrepared(std::shared_future<TextureLevels> levels, bool mipmapped) {
    // The revision is noted here, so the last change to the pixels has to come before this call,
    // or the levels will be refused.
    prepared_ = {std::move(levels), mipmapped, revision_};
}

std::shared_future<TextureLevels> Texture::TakePrepared(bool mipmapped) const {
    // Taken out whatever follows, so levels are offered once; a mismatch discards them and returns
    // an invalid future.
    Prepared prepared = std::exchange(prepared_, {});
    if (!prepared.levels.valid()) return {};
    prepared.levels.wait();  // the worker reads the pixels until then
    if (prepared.mipmapped != mipmapped || prepared.revision != revision_) return {};
    return prepared.levels;
}

void Texture::DropPixels() const {
    // A worker may still be reading the bytes that are about to be freed.
    if (prepared_.levels.valid()) prepared_.levels.wait();
    if (!restore_ || dropped_) return;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint8_t>().swap(pixels_);
    dropped_ = true;
}

void Texture::Restore() const {
    // Cleared first, so that a restore function reading this texture does not start another
    // restore. The revision stays as it is: the same pixels come back and need no new upload.
    dropped_ = false;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
    restore_(pixels_);
}

bool Texture::SavePng(const std::string& file) const {
    if (width_ == 0 || height_ == 0) return false;
    // Has to come before the buffer below is sized, as a dropped copy has no bytes.
    if (dropped_) Restore();
    const int bpp = bytesPerPixel();
    const std::size_t row = static_cast<std::size_t>(width_) * bpp;
    std::vector<std::uint8_t> flipped(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        std::copy_n(pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row,
                    flipped.data() + y * row);
    }
    // Encoded in memory and written here, so that a failed write (a full disk) is seen: the
    // library's own file writer does not check it.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width_, height_, bpp, flipped.data(), static_cast<int>(row)) ==
        0)
        return false;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Closes the file even after a short write, and counts a failed close as failure, since
    // buffered bytes may reach the disk only then.
    return std::fclose(out) == 0 && written;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0);
    if (dropped_) Restore();
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
    if (format_ == Format::Alpha8) return glm::vec4(1, 1, 1, pixels_[i] / 255.0f);
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel();
    // Reached after the bounds test, so a write outside the picture does not count as a change.
    std::vector<std::uint8_t>& p = mutablePixels();
    if (format_ == Format::Alpha8) {
        p[i] = ToByte(color.w);
        return;
    }
    p[i] = ToByte(color.x);
    p[i + 1] = ToByte(color.y);
    p[i + 2] = ToByte(color.z);
    p[i + 3] = ToByte(color.w);
}

// Goes pixel by pixel through floats, so the two formats may differ. Parts of the rectangle
// outside the source are written as clear; those outside this texture are skipped.
void Texture::CopyFrom(const Texture& source, glm::ivec4 rect, glm::ivec2 at) {
    for (int y = 0; y < rect.w; ++y) {
        for (int x = 0; x < rect.z; ++x)
            SetPixel(at.x + x, at.y + y, source.GetPixel(rect.x + x, rect.y + y));
    }
}

void Texture::Blit(const Texture& source) {
    if (source.width() == 0 || source.height() == 0) return;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Sample at the centre of the target pixel, in source pixels.
            const float sx = (x + 0.5f) * source.width() / width_ - 0.5f;
            const float sy = (y + 0.5f) * source.height() / height_ - 0.5f;
            // Floor, not truncation, matters at the edges: enlarging 2 pixels to 4, x = 0 gives sx
            // = -0.25, so x0 = -1 and fx = 0.75, and clamping makes both neighbours pixel 0.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            auto at = [&](int px, int py) {
                return source.GetPixel(std::clamp(px, 0, source.width() - 1),
                                       std::clamp(py, 0, source.height() - 1));
            };
            const glm::vec4 c = glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx),
                                         glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
            SetPixel(x, y, c);
        }
    }
}

}  // namespace marrow
