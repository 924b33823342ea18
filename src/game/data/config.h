// The settings section of the record: volumes, mute and vibration.
#pragma once

namespace Morvane::Record {

class Config {
public:
    // Length of the pulse that one "Vibrate" event asks for on the device (a phone's vibrator, a
    // game pad's rumble; nothing where there is none), in milliseconds.
    static constexpr int kVibrationMilliseconds = 15;

    float soundVolume = 1;  // 0 to 1
    float musicVolume = 1;  // 0 to 1
    bool vibration = true;
    bool isMute = false;

    // Applies the volumes and mute to the audio, and starts taking "Vibrate" events for the rest of
    // the process. Called once, after the record has loaded.
    void OnLoadOver();
    void Vibrate();

    void SetSound(float volume);
    void SetMusic(float volume);
    void SetMute(bool mute);
    void SwitchMute() { SetMute(!isMute); }
    bool IsMute() const { return isMute; }
    bool IsSoundOn() const { return soundVolume > 0; }
    bool IsMusicOn() const { return musicVolume > 0; }
    void SetVibration(bool on) { vibration = on; }
    void SwitchVibration() { vibration = !vibration; }

    friend bool operator==(const Config& a, const Config& b) {
        return a.soundVolume == b.soundVolume && a.musicVolume == b.musicVolume &&
               a.vibration == b.vibration && a.isMute == b.isMute;
    }
};

}  // namespace Morvane::Record
