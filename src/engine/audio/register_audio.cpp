/*
 * Adds AudioSource to the registry, the one component type registered here.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type_info.h"

namespace marrow {

void RegisterAudioComponents() {
    Registry::Add<AudioSource>();
}

}  // namespace marrow
