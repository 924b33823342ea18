// Registers the audio components with the template registry; call once at start-up.
#pragma once

namespace marrow {

void RegisterAudioComponents();

}  // namespace marrow
