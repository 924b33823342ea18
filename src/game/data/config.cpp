/*
 * Keeps the stored sound settings and the audio in step: each setter stores its value, then
 * applies it, and OnLoadOver sends the current values through the same setters.
 */
#include "game/data/config.h"

#include "engine/host/device.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/audio_settings.h"

namespace Morvane::Record {

void Config::OnLoadOver() {
    SetSound(soundVolume);
    SetMusic(musicVolume);
    SetMute(isMute);
    Messenger::AddListener(GameEvent::VIBRATE, Bind(this, &Config::Vibrate));
}

void Config::Vibrate() {
    // The setting is read at each event, so switching it needs no change to the listener.
    if (vibration) marrow::Device::Vibrate(kVibrationMilliseconds);
}

void Config::SetSound(float volume) {
    soundVolume = volume;
    ApplySoundVolume(volume);
}

void Config::SetMusic(float volume) {
    musicVolume = volume;
    ApplyMusicVolume(volume);
}

void Config::SetMute(bool mute) {
    isMute = mute;
    ApplyMute(mute);
}

}  // namespace Morvane::Record
