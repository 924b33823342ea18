// Where the record's sound settings reach the audio manager: the only calls from the record into
// audio, so that the record's section stays a plain value.
#pragma once

namespace Morvane::Record {

void ApplySoundVolume(float volume);  // volume of sound effects, 0 to 1
void ApplyMusicVolume(float volume);  // volume of music, 0 to 1
void ApplyMute(bool mute);            // pauses or resumes all audio output

}  // namespace Morvane::Record
