// Sounds and music by clip name: one source for sound effects (overlapping one-shots) and two music
// sources that cross-fade.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/singleton.h"

namespace Morvane {

class AudioMgr : public Singleton<AudioMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.AudioMgr";
    static void Describe(marrow::Describer<AudioMgr>& d);

    // Seconds for a fade at full music volume: 1 / m_crossFadeRate.
    static constexpr float kDefaultCrossFadeRate = 1.5f;

    marrow::Ref<marrow::AudioSource> m_soundSource;
    marrow::Ref<marrow::AudioSource> m_musicSource1;
    marrow::Ref<marrow::AudioSource> m_musicSource2;
    std::vector<const marrow::AudioClip*> audioClips;
    static inline std::map<std::string, const marrow::AudioClip*, std::less<>> audioDic;
    marrow::Ref<marrow::AudioSource> m_activeMusic;
    marrow::Ref<marrow::AudioSource> m_inactiveMusic;
    float m_crossFadeRate = kDefaultCrossFadeRate;
    bool m_crossFading = false;
    // 0 until the player record is loaded, then the saved music volume.
    float m_musicVolume = 0;

    float SoundVolume() const;
    void SetSoundVolume(float volume);
    float MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(float volume) { m_musicVolume = volume; }
    // The global pause: true silences all sound and music.
    bool AudioMute() const;
    void SetAudioMute(bool mute);
    bool MusicMute() const;
    void SetMusicMute(bool mute);

    void PlaySound(const std::string& name);
    void PlayMusic(const std::string& name);
    bool FileExist(const std::string& name) const;
    void StopSound();
    void StopMusic();

protected:
    void Awake() override;

private:
    marrow::Routine CrossFadeMusic(const marrow::AudioClip* clip);
};

}  // namespace Morvane
