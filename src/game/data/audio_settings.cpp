#include "game/data/audio_settings.h"

// The audio manager is built once the engine's audio library lands; until the build defines
// DUNMARROW_HAS_AUDIO_MGR the settings are only stored in the record.
#ifdef DUNMARROW_HAS_AUDIO_MGR
#include "game/core/audio_mgr.h"
#endif

namespace Morvane::Record {

void ApplySoundVolume([[maybe_unused]] float volume) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetSoundVolume(volume);
#endif
}

void ApplyMusicVolume([[maybe_unused]] float volume) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetMusicVolume(volume);
#endif
}

void ApplyMute([[maybe_unused]] bool mute) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetAudioMute(mute);
#endif
}

}  // namespace Morvane::Record
