#include "game/data/audio_settings.h"

// The audio manager is linked in once the audio module defines DUNMARROW_HAS_AUDIO_MGR; until
// then the settings are only stored in the record.
#ifdef DUNMARROW_HAS_AUDIO_MGR
#include "game/core/audio_mgr.h"
#endif

namespace Morvane::Record {

void ApplySoundVolume([[maybe_unused]] float volume) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SoundVolume(volume);
#endif
}

void ApplyMusicVolume([[maybe_unused]] float volume) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->MusicVolume(volume);
#endif
}

void ApplyMute([[maybe_unused]] bool mute) {
#ifdef DUNMARROW_HAS_AUDIO_MGR
    if (AudioMgr* audio = AudioMgr::Instance()) audio->AudioMute(mute);
#endif
}

}  // namespace Morvane::Record
