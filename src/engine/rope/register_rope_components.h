// Registers the rope components with the scene's type registry, so level scenes and templates can
// carry them ("marrow.RopeSolver", "marrow.Rope", "marrow.RopeCollider"). Safe to call again.
#pragma once

namespace marrow {

void RegisterRopeComponents();

}  // namespace marrow
