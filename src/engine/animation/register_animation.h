// Registers the animator with the template registry and the properties clips can drive (the
// object's own and those of the canvas's components).
#pragma once

namespace marrow {

void RegisterAnimationComponents();

}  // namespace marrow
