#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_info.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"

namespace marrow {
namespace {

std::unique_ptr<AudioSystem>& Instance() {
    static std::unique_ptr<AudioSystem> instance;
    return instance;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * AudioSystem::kFullVolume));
}

// Asset paths to try for a clip name or path.
std::vector<std::string> Candidates(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos || nameOrPath.find('.') != std::string_view::npos) {
        return {std::string(nameOrPath)};
    }
    const std::string base = "sounds/" + std::string(nameOrPath);
    return {base + ".ogg", base + ".wav"};
}

}  // namespace

AudioSystem& AudioSystem::Get() {
    auto& instance = Instance();
    if (!instance) instance.reset(new AudioSystem());
    return *instance;
}

AudioSystem* AudioSystem::IfOpen() {
    return Instance().get();
}

void AudioSystem::Close() {
    Instance().reset();
}

AudioSystem::AudioSystem() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio: no sound device ({}); the game runs silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        LogWarning("audio: the sound device did not open ({}); the game runs silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Ogg support may be built in or loaded on demand; a failure here shows when a clip loads.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kInitialVoices);
    channelSerial_.assign(kInitialVoices, 0);
    decoder_ = std::make_unique<ClipDecoder>();
    silent_ = false;
}

AudioSystem::~AudioSystem() {
    if (!silent_) Mix_HaltChannel(-1);
    decoder_.reset();  // what is not decoded yet never will be
    byRequest_.clear();
    clips_.clear();  // frees the samples while the mixer still stands
    if (!silent_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

const AudioClip* AudioSystem::FindClip(std::string_view nameOrPath) {
    FollowEngine();
    if (nameOrPath.empty() || !Engine::Exists()) return nullptr;
    if (auto it = byRequest_.find(nameOrPath); it != byRequest_.end()) return it->second;
    const Assets& assets = Engine::Current().assets();
    for (const std::string& path : Candidates(nameOrPath)) {
        const auto file = assets.Resolve(path);
        if (!file) continue;
        const std::string key = file->string();
        const AudioClip* clip = nullptr;
        if (auto found = clips_.find(key); found != clips_.end()) {
            clip = found->second.get();
        } else {
            const std::optional<ClipInfo> info = ReadClipInfo(*file);
            if (!info) {
                LogError("audio: {} is no Ogg Vorbis or WAVE sound", path);
                return nullptr;
            }
            std::unique_ptr<AudioClip> made;
            if (silent_) {
                made = std::make_unique<AudioClip>(file->stem().string(), path, info->seconds(),
                                                   static_cast<Mix_Chunk*>(nullptr));
            } else if (info->seconds() > kDecodeWhenPlayedSeconds) {
                made =
                    std::make_unique<AudioClip>(file->stem().string(), path, info->seconds(), *decoder_, key);
            } else {
                made = std::make_unique<AudioClip>(file->stem().string(), path, info->seconds(),
                                                   decoder_->Decode(key));
            }
            clip = made.get();
            clips_.emplace(key, std::move(made));
        }
        byRequest_.emplace(std::string(nameOrPath), clip);
        return clip;
    }
    return nullptr;
}

double AudioSystem::EngineTime() const {
    return Engine::Exists() ? Engine::Current().realTime() : 0.0;
}

void AudioSystem::SetPaused(bool paused) {
    FollowEngine();
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        pausedAt_ = EngineTime();
        if (!silent_) Mix_Pause(-1);
    } else {
        pausedTotal_ += EngineTime() - pausedAt_;
        if (!silent_) Mix_Resume(-1);
    }
}

double AudioSystem::Now() {
    FollowEngine();
    return (paused_ ? pausedAt_ : EngineTime()) - pausedTotal_;
}

// Ties the audio clock to the engine now running; when that engine shuts down, every voice stops and
// the pause is lifted, so the next engine (a new game in the same process) starts clean. Each of its
// frames starts the music that has been decoded meanwhile.
void AudioSystem::FollowEngine() {
    if (engine_ != nullptr || !Engine::Exists()) return;
    Engine& engine = Engine::Current();
    engine_ = &engine;
    engine.AddLateSystem(LatePhase::Audio, [] {
        if (AudioSystem* system = AudioSystem::IfOpen()) system->StartWaiting();
    });
    engine.AtShutdown([] {
        if (AudioSystem* system = AudioSystem::IfOpen()) system->EngineGone();
    });
}

void AudioSystem::EngineGone() {
    if (!silent_) {
        Mix_HaltChannel(-1);
        Mix_Resume(-1);
    }
    waiting_.clear();
    abandoned_.clear();
    paused_ = false;
    pausedAt_ = pausedTotal_ = 0;
    engine_ = nullptr;
    byRequest_.clear();  // the next engine may search other asset folders
}

int AudioSystem::FreeChannel() {
    const int count = static_cast<int>(channelSerial_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    // Every channel is busy: double them (a burst of overlapping one-shots).
    Mix_AllocateChannels(count * 2);
    channelSerial_.resize(static_cast<std::size_t>(count) * 2, 0);
    return count;
}

Voice AudioSystem::Start(const AudioClip& clip, bool loop, float volume) {
    FollowEngine();
    Voice voice{-1, nextSerial_++};
    if (silent_) return voice;
    if (clip.decodedWhenPlayed()) {
        // The music that has stopped goes before the next is decoded, so two tracks are held only
        // while they both sound.
        ReleaseIdleSamples(&clip);
        if (!clip.ready()) {
            clip.BeginDecoding();
            waiting_.push_back({voice.serial, &clip, loop, volume});
            return voice;
        }
    }
    voice.channel = Play(clip, loop, volume, voice.serial);
    return voice;
}

int AudioSystem::Play(const AudioClip& clip, bool loop, float volume, std::uint64_t serial) {
    if (clip.samples() == nullptr) return -1;
    const int channel = FreeChannel();
    // While paused, start the channel muted and pause it before it is heard; a voice started now
    // sounds once the pause ends.
    if (paused_) Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, clip.samples(), loop ? -1 : 0) < 0) {
        LogWarning("audio: {} did not start ({})", clip.name(), Mix_GetError());
        return -1;
    }
    if (paused_) Mix_Pause(channel);
    Mix_Volume(channel, MixerVolume(volume));
    channelSerial_[static_cast<std::size_t>(channel)] = serial;
    return channel;
}

void AudioSystem::StartWaiting() {
    if (waiting_.empty() && abandoned_.empty()) return;
    std::vector<Waiting> ready;
    std::erase_if(waiting_, [&ready](const Waiting& w) {
        if (!w.clip->ready()) return false;
        ready.push_back(w);
        return true;
    });
    for (const Waiting& w : ready) Play(*w.clip, w.loop, w.volume, w.serial);
    // A track stopped before it started is freed once its decoding is over.
    if (std::erase_if(abandoned_, [](const AudioClip* clip) { return clip->ready(); }) > 0)
        ReleaseIdleSamples(nullptr);
}

int AudioSystem::ChannelOf(const Voice& voice) const {
    if (silent_ || voice.serial == 0) return -1;
    // The voice's channel, or the one it was given when it started late.
    const auto plays = [&](int channel) {
        return channel >= 0 && static_cast<std::size_t>(channel) < channelSerial_.size() &&
               channelSerial_[static_cast<std::size_t>(channel)] == voice.serial && Mix_Playing(channel) != 0;
    };
    if (plays(voice.channel)) return voice.channel;
    for (int channel = 0; channel < static_cast<int>(channelSerial_.size()); ++channel)
        if (plays(channel)) return channel;
    return -1;
}

void AudioSystem::SetVolume(const Voice& voice, float volume) {
    for (Waiting& w : waiting_)
        if (w.serial == voice.serial) w.volume = volume;
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::Stop(const Voice& voice) {
    std::erase_if(waiting_, [&](const Waiting& w) {
        if (w.serial != voice.serial) return false;
        abandoned_.push_back(w.clip);
        return true;
    });
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelSerial_[static_cast<std::size_t>(channel)] = 0;
    ReleaseIdleSamples(nullptr);
}

void AudioSystem::ReleaseIdleSamples(const AudioClip* keep) {
    bool released = false;
    for (const auto& [file, clip] : clips_) {
        if (clip.get() == keep || !clip->decodedWhenPlayed() || !clip->holdsSamples() || !clip->ready())
            continue;
        const AudioClip* held = clip.get();  // a structured binding is not captured by every compiler
        const bool awaited = std::any_of(waiting_.begin(), waiting_.end(),
                                         [held](const Waiting& w) { return w.clip == held; });
        bool sounding = false;
        for (int channel = 0; channel < static_cast<int>(channelSerial_.size()) && !sounding; ++channel)
            sounding = Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip->heldSamples();
        if (awaited || sounding) continue;
        clip->ReleaseSamples();
        released = true;
    }
    // Megabytes of samples: give them back at once rather than at the next scene load.
    if (released) ReleaseFreeMemory();
}

int AudioSystem::activeVoices() const {
    if (silent_) return 0;
    return Mix_Playing(-1);
}

}  // namespace marrow
