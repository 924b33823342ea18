/*
 * Plays sounds and music by clip name. Awake fills a name table from the template's clip list, and
 * PlaySound and PlayMusic look names up there. Music uses two sources that trade roles: a routine
 * fades the active one out and the inactive one in, then swaps them. m_crossFading lets one fade
 * run at a time.
 */
#include "game/core/audio_mgr.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace Morvane {

void AudioMgr::Describe(marrow::Describer<AudioMgr>& d) {
    d.Field("m_soundSource", &AudioMgr::m_soundSource)
        .Field("m_musicSource1", &AudioMgr::m_musicSource1)
        .Field("m_musicSource2", &AudioMgr::m_musicSource2)
        .Field("audioClips", &AudioMgr::audioClips)
        .Field("m_crossFadeRate", &AudioMgr::m_crossFadeRate);
}

void AudioMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
    m_activeMusic = m_musicSource1;
    m_inactiveMusic = m_musicSource2;
    audioDic.clear();
    for (const marrow::AudioClip* clip : audioClips) {
        if (clip == nullptr) continue;
        if (!audioDic.emplace(clip->name(), clip).second) {
            // A repeated name stops the registration at that clip.
            marrow::LogError(" AudioMgr : the clip name {} is registered twice", clip->name());
            break;
        }
    }
}

float AudioMgr::SoundVolume() const {
    return m_soundSource ? m_soundSource->volume() : 0.0f;
}

void AudioMgr::SetSoundVolume(float volume) {
    if (m_soundSource) m_soundSource->SetVolume(volume);
}

// This pauses the whole audio system, whereas the music mute below touches only the two music
// sources.
bool AudioMgr::AudioMute() const {
    return marrow::AudioSystem::Get().paused();
}

void AudioMgr::SetAudioMute(bool mute) {
    marrow::AudioSystem::Get().SetPaused(mute);
}

bool AudioMgr::MusicMute() const {
    return m_musicSource1 ? m_musicSource1->mute() : false;
}

void AudioMgr::SetMusicMute(bool mute) {
    // MusicMute reads the first source alone, so without it nothing is changed and the two can't
    // disagree.
    if (!m_musicSource1) return;
    m_musicSource1->SetMute(mute);
    if (m_musicSource2) m_musicSource2->SetMute(mute);
}

// Also logs a warning on a miss. The play methods call it first, which is why they can dereference
// the result of find unchecked.
bool AudioMgr::FileExist(const std::string& name) const {
    if (!name.empty() && audioDic.contains(name)) return true;
    marrow::LogWarning(" No Audio Clip Found !! : {} ", name);
    return false;
}

void AudioMgr::PlaySound(const std::string& name) {
    if (!FileExist(name) || !m_soundSource) return;
    m_soundSource->PlayOneShot(*audioDic.find(name)->second);
}

void AudioMgr::PlayMusic(const std::string& name) {
    // A request during a fade is dropped, not queued.
    if (m_crossFading) return;
    if (!FileExist(name)) return;
    StartRoutine(CrossFadeMusic(audioDic.find(name)->second));
}

marrow::Routine AudioMgr::CrossFadeMusic(const marrow::AudioClip* clip) {
    // Checked before the flag is set; leaving after that would block all later music.
    if (!m_activeMusic || !m_inactiveMusic) co_return;
    m_crossFading = true;
    // The music loops; a source takes its loop flag when the clip starts.
    m_inactiveMusic->SetLoop(true);
    m_inactiveMusic->SetClip(clip);
    m_inactiveMusic->SetVolume(0);
    m_inactiveMusic->Play();
    // Volume per second. Scaling by the music volume makes a fade from that volume last 1 /
    // m_crossFadeRate seconds: at rate 2 and volume 0.5 it drops 1.0 per second and takes half a
    // second.
    const float rate = m_crossFadeRate * m_musicVolume;
    while (m_activeMusic->volume() > 0) {
        if (rate <= 0) {
            // At music volume 0 nothing would move: the new music takes over, silent, at once.
            m_activeMusic->SetVolume(0);
            break;
        }
        const float step = rate * marrow::Time::deltaTime();
        m_activeMusic->SetVolume(m_activeMusic->volume() - step);
        m_inactiveMusic->SetVolume(m_inactiveMusic->volume() + step);
        co_await marrow::NextFrame();
    }
    // From here m_activeMusic is the new music. Its volume is set outright, because the frame
    // steps rarely land on it exactly and the old source may have started from a different volume.
    std::swap(m_activeMusic, m_inactiveMusic);
    m_activeMusic->SetVolume(m_musicVolume);
    m_activeMusic->SetLoop(true);
    m_inactiveMusic->Stop();
    // Cleared last, so PlayMusic can't start another fade before the sources have swapped.
    m_crossFading = false;
}

void AudioMgr::StopSound() {
    if (m_soundSource) m_soundSource->Stop();
}

void AudioMgr::StopMusic() {
    if (m_musicSource1) m_musicSource1->Stop();
    if (m_musicSource2) m_musicSource2->Stop();
}

}  // namespace Morvane
