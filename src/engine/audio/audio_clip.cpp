/*
 * Holds a sound's samples through up to three stages: waiting to be decoded (decoder_ set), being
 * decoded (pending_ valid) and held (samples_ set). A clip starts in the stage its constructor
 * sets, and samples() moves it on as far as needed. These fields are mutable because components
 * hold clips as const pointers.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <chrono>

#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace marrow {

AudioClip::AudioClip(std::string name, std::string path, double length, Mix_Chunk* samples)
    : name_(std::move(name)), path_(std::move(path)), length_(length), samples_(samples) {}

AudioClip::AudioClip(std::string name, std::string path, double length, std::future<DecodedClip> samples)
    : name_(std::move(name)),
      path_(std::move(path)),
      length_(length),
      pending_(std::move(samples)),
      samples_(nullptr) {}

// The decoder is stored twice: decoder_ is cleared when decoding begins, while redecoder_ stays so
// that ReleaseSamples can set decoder_ again.
AudioClip::AudioClip(std::string name, std::string path, double length, ClipDecoder& decoder,
                     std::string file)
    : name_(std::move(name)),
      path_(std::move(path)),
      length_(length),
      samples_(nullptr),
      decoder_(&decoder),
      redecoder_(&decoder),
      file_(std::move(file)) {}

AudioClip::~AudioClip() {
    // A result not yet fetched is taken first, waiting if need be, so that its chunk is freed too.
    if (pending_.valid()) samples_ = pending_.get().samples;
    if (samples_ != nullptr) Mix_FreeChunk(samples_);
}

Mix_Chunk* AudioClip::samples() const {
    if (decoder_ != nullptr) {
        pending_ = decoder_->Decode(file_);
        decoder_ = nullptr;
    }
    if (pending_.valid()) {
        // get() leaves the future invalid, so later calls skip this block and a failure is logged
        // once per decoding.
        DecodedClip decoded = pending_.get();
        samples_ = decoded.samples;
        if (samples_ == nullptr && !decoded.error.empty())
            LogError("audio: {} could not be decoded ({})", path_, decoded.error);
    }
    return samples_;
}

void AudioClip::BeginDecoding() const {
    if (decoder_ == nullptr) return;
    pending_ = decoder_->Decode(file_);
    decoder_ = nullptr;
}

bool AudioClip::ready() const {
    if (decoder_ != nullptr) return false;
    // A wait of zero seconds only polls. With nothing pending the clip counts as ready even if it
    // has no samples.
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::ReleaseSamples() const {
    if (redecoder_ == nullptr || !ready()) return;
    // Decoding may have finished without anyone fetching the result; it is fetched here to be
    // freed.
    if (pending_.valid()) samples_ = pending_.get().samples;
    if (samples_ != nullptr) Mix_FreeChunk(samples_);
    samples_ = nullptr;
    decoder_ = redecoder_;
}

void FieldReader<const AudioClip*>::Read(JsonView value, const AudioClip*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a sound clip's name or asset path");
    const std::string name = value.AsString();
    out = AudioSystem::Get().FindClip(name);
    if (out == nullptr) ctx.Fail("unknown sound clip '" + name + "'");
}

}  // namespace marrow
