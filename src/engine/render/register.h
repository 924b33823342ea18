// Registers the drawing components with the scene's registry, so that templates can name them:
// Camera, MeshRenderer, ParticleSystem, TextMesh, BoxCollider, SphereCollider, CapsuleCollider.
#pragma once

namespace marrow {

void RegisterRenderComponents();

}  // namespace marrow
