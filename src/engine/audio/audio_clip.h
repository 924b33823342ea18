// A sound loaded from the assets: its name, its length and, when a device is open, its samples
// decoded to the device's format. Clips are owned by the AudioSystem and live until it closes;
// components hold them as plain `const AudioClip*`, which templates set by name ("Button") or by
// asset path ("sounds/Button.ogg").
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/field_reader.h"

struct Mix_Chunk;

namespace marrow {

class AudioClip {
public:
    AudioClip(std::string name, std::string path, double length, Mix_Chunk* samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file's name without folder and ending, such as "Button": the name the game plays it by.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }  // asset path, such as "sounds/Button.ogg"
    double length() const { return length_; }          // seconds
    // The decoded samples; nullptr while the audio runs silent.
    Mix_Chunk* samples() const { return samples_; }

private:
    std::string name_;
    std::string path_;
    double length_;
    Mix_Chunk* samples_;  // owned
};

// A clip field of a template: a name or an asset path, or null for none. An unknown clip is an
// error that names the file and the object.
MARROW_FIELD_READER(const AudioClip*);

}  // namespace marrow
