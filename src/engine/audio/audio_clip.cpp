#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/audio_system.h"

namespace marrow {

AudioClip::AudioClip(std::string name, std::string path, double length, Mix_Chunk* samples)
    : name_(std::move(name)), path_(std::move(path)), length_(length), samples_(samples) {}

AudioClip::~AudioClip() {
    if (samples_ != nullptr) Mix_FreeChunk(samples_);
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
