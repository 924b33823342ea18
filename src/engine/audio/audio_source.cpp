/*
 * Plays one main clip and a list of overlapping one-shots through voices of the AudioSystem.
 * Whether something still sounds is worked out from the audio clock and the clip's length, not
 * asked of the mixer. Play and PlayOneShot open the audio system if needed, while the other
 * methods use it only if it is already open.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace marrow {

void AudioSource::Describe(Describer<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("mute", &AudioSource::mute_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again lets it play on; a different one stops the main voice but leaves
    // the one-shots alone.
    if (clip == clip_) return;
    if (playing_) {
        if (AudioSystem* system = AudioSystem::IfOpen()) system->Stop(voice_);
        playing_ = false;
    }
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioSystem* system = AudioSystem::IfOpen();
    if (system == nullptr) return;
    volume_ = std::clamp(volume_, 0.0f, 1.0f);  // a template may have set anything
    if (playing_) system->SetVolume(voice_, EffectiveVolume());
    // Each shot keeps its own scale, so its volume can be worked out afresh after a mute: volume
    // 0.5 and scale 0.4 give 0.2.
    for (const Shot& shot : shots_) system->SetVolume(shot.voice, EffectiveVolume() * shot.scale);
}

void AudioSource::Play() {
    AudioSystem& system = AudioSystem::Get();
    if (playing_) system.Stop(voice_);
    playing_ = false;
    if (clip_ == nullptr) return;
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    playing_ = true;
    // ClipPlaying and time() go by this copy, so SetLoop during playback does not change how the
    // running voice is judged.
    playingLoop_ = loop_;
    started_ = system.Now();
    voice_ = system.Start(*clip_, loop_, EffectiveVolume());
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    AudioSystem& system = AudioSystem::Get();
    if (system.paused()) return;
    const double now = system.Now();
    // Drops the shots that have played out; otherwise the list would grow with every call until
    // Stop.
    std::erase_if(shots_, [now](const Shot& shot) { return shot.end <= now; });
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    shots_.push_back({system.Start(clip, false, EffectiveVolume() * scale), now + clip.length(), scale});
}

void AudioSource::Stop() {
    AudioSystem* system = AudioSystem::IfOpen();
    if (system != nullptr) {
        if (playing_) system->Stop(voice_);
        for (const Shot& shot : shots_) system->Stop(shot.voice);
    }
    // The state is cleared even when the audio system is closed, so no old voice is kept for
    // later.
    playing_ = false;
    shots_.clear();
}

bool AudioSource::ClipPlaying(double now) const {
    // playing_ stays set after a clip that does not loop runs out, so the elapsed time decides.
    return playing_ && clip_ != nullptr && (playingLoop_ || now - started_ < clip_->length());
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::IfOpen();
    if (system == nullptr) return false;
    const double now = system->Now();
    return ClipPlaying(now) ||
           std::any_of(shots_.begin(), shots_.end(), [now](const Shot& s) { return s.end > now; });
}

float AudioSource::time() const {
    AudioSystem* system = AudioSystem::IfOpen();
    if (system == nullptr) return 0.0f;
    const double now = system->Now();
    if (!ClipPlaying(now)) return 0.0f;
    const double elapsed = now - started_;
    const double length = clip_->length();
    // 7.5 s into a 3 s loop gives 1.5; a length of 0 skips fmod, which would return NaN.
    return static_cast<float>(playingLoop_ && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace marrow
