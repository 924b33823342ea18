// A sprite of the game's atlas held by a component that draws it (a particle system's picture).
// Reads and writes like a pointer; templates name it by sprite name, and an unknown name is an error
// that names the file, the object and the field.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/field_reader.h"

namespace marrow {

struct AtlasSprite {
    const Sprite* sprite = nullptr;

    AtlasSprite() = default;
    AtlasSprite(const Sprite* s) : sprite(s) {}  // NOLINT(google-explicit-constructor): reads as a pointer
    operator const Sprite*() const { return sprite; }  // NOLINT(google-explicit-constructor)
    const Sprite* operator->() const { return sprite; }
};

MARROW_FIELD_READER(AtlasSprite);

}  // namespace marrow
