// Clips and animator controllers by asset path, read once and kept for the engine's life. Templates
// name them by path: "controller": "anims/rope_end", "clip": "anims/page_pop".
#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/field_reader.h"

namespace marrow {

class AnimationLibrary {
public:
    // Throw AssetError naming the file when it is missing or broken.
    static const AnimationClip& Clip(std::string_view path);
    static const AnimatorController& Controller(std::string_view path);
    static void Clear();
};

MARROW_FIELD_READER(const AnimationClip*);
MARROW_FIELD_READER(const AnimatorController*);

}  // namespace marrow
