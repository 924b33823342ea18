// A sound loaded from the assets: its name, its length and, when a device is open, its samples
// decoded to the device's format. The samples are decoded on the audio system's worker
// (clip_decoder.h); asking for them waits until they are ready, and logs the error once if the file
// could not be decoded. Clips are owned by the AudioSystem and live until it closes;
// components hold them as plain `const AudioClip*`, which templates set by name ("Button") or by
// asset path ("sounds/Button.ogg").
#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "engine/audio/clip_decoder.h"
#include "engine/scene/field_reader.h"

struct Mix_Chunk;

namespace marrow {

class AudioClip {
public:
    AudioClip(std::string name, std::string path, double length, Mix_Chunk* samples);
    // Samples still being decoded.
    AudioClip(std::string name, std::string path, double length, std::future<DecodedClip> samples);
    // Samples that the decoder makes from the file when they are asked for (long music, which would
    // hold megabytes from start-up on whether it plays or not), and that go again once it stops
    // (ReleaseSamples). The decoder outlives the clip's use.
    AudioClip(std::string name, std::string path, double length, ClipDecoder& decoder, std::string file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file's name without folder and ending, such as "Button": the name the game plays it by.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }  // asset path, such as "sounds/Button.ogg"
    double length() const { return length_; }          // seconds
    // The decoded samples, waiting for them if need be; nullptr while the audio runs silent or when
    // the file could not be decoded.
    Mix_Chunk* samples() const;

    // True for a clip decoded when played, whose samples can go while it does not sound.
    bool decodedWhenPlayed() const { return redecoder_ != nullptr; }
    // Starts decoding a clip decoded when played, if it is neither decoded nor on its way.
    void BeginDecoding() const;
    // True when samples() would not wait.
    bool ready() const;
    // The samples if they are decoded and taken now, without decoding or waiting; nullptr otherwise.
    const Mix_Chunk* heldSamples() const { return samples_; }
    // True while the clip has samples or is decoding them.
    bool holdsSamples() const { return samples_ != nullptr || pending_.valid(); }
    // Frees the samples of a clip decoded when played (nothing for others, nor while it decodes):
    // the next samples() decodes the file again. No voice may be playing it.
    void ReleaseSamples() const;

private:
    std::string name_;
    std::string path_;
    double length_;
    mutable std::future<DecodedClip> pending_;
    mutable Mix_Chunk* samples_;              // owned
    mutable ClipDecoder* decoder_ = nullptr;  // set while decoding waits for the next use
    ClipDecoder* redecoder_ = nullptr;        // set for a clip decoded when played
    std::string file_;
};

// A clip field of a template: a name or an asset path, or null for none. An unknown clip is an
// error that names the file and the object.
MARROW_FIELD_READER(const AudioClip*);

}  // namespace marrow
