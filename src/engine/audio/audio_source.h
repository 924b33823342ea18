// A component that plays sound: its own clip (once or looping) and any number of one-shots that
// overlap it and each other. Music is a looping source; a page's sounds come from one source playing
// one-shots. Two music sources whose volumes move in opposite directions make a cross-fade.
//
// Template fields: "clip" (name or asset path), "volume" (0 to 1), "mute", "loop", "playOnAwake".
// Volume and mute apply at once, to the clip and the one-shots alike; loop is taken when the clip
// starts. A disabled or destroyed source falls silent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "marrow.AudioSource";
    static void Describe(Describer<AudioSource>& d);

    const AudioClip* clip() const { return clip_; }
    // Changing the clip stops the one that plays.
    void SetClip(const AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning (restarting it if it plays). Started during the global
    // pause, it sounds once the pause ends.
    void Play();
    // Plays a clip once over whatever this source plays, at the source's volume times volumeScale.
    // Ignored during the global pause: a reaction heard late is worse than none.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();

    // True while the clip or a one-shot of this source sounds (by the audio clock).
    bool isPlaying() const;
    // Seconds into the clip (within the loop for a looping one); 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shot {
        Voice voice;
        double end;  // audio time at which it has played out (s)
        float scale;
    };

    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    bool ClipPlaying(double now) const;
    void ApplyVolume();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;

    bool playing_ = false;      // Play() was called and Stop() not since
    bool playingLoop_ = false;  // loop as it was when the clip started
    double started_ = 0;        // audio time of Play() (s)
    Voice voice_;
    std::vector<Shot> shots_;
};

}  // namespace marrow
