// The engine-internal steps that move components through their life cycle (see component.h).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace marrow {

struct LifeCycle {
    // Wakes and enables what is now active below (and including) the object.
    static void Activate(Object& object);
    // Disables what has just become inactive below (and including) the object.
    static void Deactivate(Object& object);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Wake(Component& component);
    static void DestroyTree(Object& object);
    static void DestroyOne(Component& component);
};

}  // namespace marrow
