// Sound: clips, voices on the mixer, and the one global pause.
//
// The AudioSystem opens the sound device on first use (SDL_mixer, 44.1 kHz stereo) and owns every
// clip it has loaded. Clips are found by name ("Button" is "sounds/Button.ogg" of the assets) or by
// asset path, decoded once (on a worker, clip_decoder.h) and kept until Close(); long music only
// while a voice plays it (kDecodeWhenPlayedSeconds). An AudioSource component (audio_source.h)
// plays them: its clip, looping or once, and any number of overlapping one-shots, each on a voice
// (a mixer channel) of its own.
//
// Time. What a source reports (isPlaying, time) follows the engine's real time, not the device, so a
// run on a simulated clock answers the same with or without a sound card. The global pause stops
// that time for every source and silences the device; it is how the game mutes itself.
//
// No device. When the device cannot be opened (no sound card, SDL_AUDIODRIVER names none that
// works), one warning is logged and everything runs silent: clips still load with their lengths,
// sources still play by the clock. SDL_AUDIODRIVER=dummy discards the output;
// SDL_AUDIODRIVER=disk writes it to the file SDL_DISKAUDIOFILE (raw 16-bit stereo at 44.1 kHz).
//
// Lifetime. One AudioSystem per process. Each engine that uses it stops every voice and lifts the
// pause when it shuts down. Close() (at program end, before SDL_Quit, and between tests) frees the
// clips and the device; no clip pointer survives it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace marrow {

class Engine;

// One sound started on the mixer; stale once that sound has ended or been stopped. Music that is
// still being decoded starts a few frames late: its voice has no channel until then.
struct Voice {
    int channel = -1;  // -1: nothing sounds (silent mode, no free channel, or not started yet)
    std::uint64_t serial = 0;
};

class AudioSystem {
public:
    static constexpr int kFrequency = 44100;    // frames per second
    static constexpr int kChannels = 2;         // stereo
    static constexpr int kBufferFrames = 1024;  // device buffer: 23 ms of latency
    static constexpr int kInitialVoices = 32;   // grows when every channel is busy
    static constexpr int kFullVolume = 128;     // the mixer's volume scale
    // Clips longer than this (s) are decoded when played, not at load, and freed once no voice plays
    // them: 38 s of music decoded is 6.7 MB, and the game plays one track of three at a time (two
    // while they cross-fade). Decoding one takes 40 to 130 ms, on the decoder's worker: the voice
    // starts at the first frame after that, and nothing waits for it.
    static constexpr double kDecodeWhenPlayedSeconds = 10;

    // The system, opening the device on first use.
    static AudioSystem& Get();
    // The system if it is open, else nullptr (for clean-up that must not open a device).
    static AudioSystem* IfOpen();
    // Stops everything, frees the clips and closes the device.
    static void Close();

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when no device could be opened: nothing is heard, but time still runs.
    bool silent() const { return silent_; }

    // A clip by name ("Button") or asset path ("sounds/Button.ogg"), loaded on first use; nullptr
    // when no such file exists (not logged: the caller knows what a missing clip means). A file that
    // exists but is no sound is logged as an error; one that fails to decode is logged when first
    // played, and plays nothing.
    const AudioClip* FindClip(std::string_view nameOrPath);

    // The global pause: silences every voice and stops the sources' time. Sounds that are started
    // while paused wait for the pause to end.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // Seconds of audio time: the engine's real time less the time spent paused.
    double Now();

    // Voices, for AudioSource. Volume is 0 to 1.
    Voice Start(const AudioClip& clip, bool loop, float volume);
    void SetVolume(const Voice& voice, float volume);
    void Stop(const Voice& voice);
    // Voices now on the mixer (paused ones count).
    int activeVoices() const;

private:
    // A voice of music whose samples are still being decoded.
    struct Waiting {
        std::uint64_t serial;
        const AudioClip* clip;
        bool loop;
        float volume;
    };

    AudioSystem();
    // The channel that plays the voice now, or -1.
    int ChannelOf(const Voice& voice) const;
    // Puts a voice on a free channel (muted and paused while the global pause lasts).
    int Play(const AudioClip& clip, bool loop, float volume, std::uint64_t serial);
    // Each frame: starts the waiting voices whose samples are ready.
    void StartWaiting();
    void FollowEngine();
    void EngineGone();
    int FreeChannel();
    // Frees the samples of clips decoded when played that no voice plays now, but those of `keep`.
    void ReleaseIdleSamples(const AudioClip* keep);
    double EngineTime() const;

    bool silent_ = true;
    bool paused_ = false;
    double pausedAt_ = 0;     // audio-time origin bookkeeping, in engine real time (s)
    double pausedTotal_ = 0;  // seconds spent paused under the current engine
    const Engine* engine_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::uint64_t> channelSerial_;
    std::vector<Waiting> waiting_;
    std::vector<const AudioClip*> abandoned_;  // decoding for voices stopped before they started
    std::unique_ptr<ClipDecoder> decoder_;     // while the device is open
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;  // by resolved file
    std::map<std::string, const AudioClip*, std::less<>> byRequest_;        // by name or path asked
};

}  // namespace marrow
