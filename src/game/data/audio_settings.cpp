/*
 * Forwards each sound setting to the audio manager, and does nothing when Instance() gives null,
 * so callers need no check of their own.
 */
#include "game/data/audio_settings.h"

#include "game/core/audio_mgr.h"

namespace Morvane::Record {

void ApplySoundVolume(float volume) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetSoundVolume(volume);
}

void ApplyMusicVolume(float volume) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetMusicVolume(volume);
}

void ApplyMute(bool mute) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetAudioMute(mute);
}

}  // namespace Morvane::Record
