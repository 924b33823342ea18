#include "engine/audio/clip_info.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace marrow {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// An Ogg Vorbis stream: the first packet (the identification header) gives channels and rate; the
// granule position of the last page is the number of frames decoded at the end of the stream.
std::optional<ClipInfo> ReadOgg(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kPageHeader = 27;  // bytes before the segment table
    if (bytes.size() < kPageHeader + 1) return std::nullopt;
    const std::size_t segments = bytes[26];
    const std::size_t packet = kPageHeader + segments;
    // Identification header: type 1, "vorbis", version (4 bytes), channels (1), rate (4).
    if (!StartsWith(bytes, packet, "\x01vorbis") || bytes.size() < packet + 16) return std::nullopt;
    ClipInfo info;
    info.channels = bytes[packet + 11];
    info.sampleRate = static_cast<int>(Le32(&bytes[packet + 12]));
    // The last page that starts with the capture pattern.
    for (std::size_t at = bytes.size() - kPageHeader; at-- > 0;) {
        if (!StartsWith(bytes, at, "OggS")) continue;
        const std::uint64_t granule = static_cast<std::uint64_t>(Le32(&bytes[at + 6])) |
                                      static_cast<std::uint64_t>(Le32(&bytes[at + 10])) << 32;
        info.frames = static_cast<std::int64_t>(granule);
        break;
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || info.frames <= 0) return std::nullopt;
    return info;
}

// A RIFF WAVE file: the "fmt " chunk gives the layout, the "data" chunk's size the frames.
std::optional<ClipInfo> ReadWave(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kRiffHeader = 12;
    ClipInfo info;
    int bytesPerFrame = 0;
    for (std::size_t at = kRiffHeader; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(&bytes[at + 4]);
        if (StartsWith(bytes, at, "fmt ") && at + 8 + 16 <= bytes.size()) {
            info.channels = Le16(&bytes[at + 10]);
            info.sampleRate = static_cast<int>(Le32(&bytes[at + 12]));
            bytesPerFrame = Le16(&bytes[at + 20]);
        } else if (StartsWith(bytes, at, "data") && bytesPerFrame > 0) {
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - at - 8);
            info.frames = static_cast<std::int64_t>(available / static_cast<std::size_t>(bytesPerFrame));
            break;
        }
        at += 8 + size + (size & 1u);  // chunks are padded to an even size
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || info.frames <= 0) return std::nullopt;
    return info;
}

}  // namespace

std::optional<ClipInfo> ReadClipInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (StartsWith(bytes, 0, "OggS")) return ReadOgg(bytes);
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return ReadWave(bytes);
    return std::nullopt;
}

}  // namespace marrow
