// What a sound file holds, read from its headers alone: enough to know a clip's length without
// decoding it and without an audio device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace marrow {

struct ClipInfo {
    int sampleRate = 0;       // frames per second
    int channels = 0;         // 1 mono, 2 stereo
    std::int64_t frames = 0;  // samples per channel
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Reads an Ogg Vorbis or a RIFF WAVE file's headers; nothing when the file is neither or is broken.
std::optional<ClipInfo> ReadClipInfo(const std::filesystem::path& file);

}  // namespace marrow
