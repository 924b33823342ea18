/*
 * Adds the renderer's component types to the scene's Registry in one call that touches no GL, so
 * it has to run before the loading of a template that names one of them.
 */
#include "engine/render/register.h"

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/capsule_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_readers.h"
#include "engine/render/sphere_collider.h"
#include "engine/render/text_mesh.h"

namespace marrow {

void RegisterRenderComponents() {
    Registry::Add<Camera>();
    Registry::Add<MeshRenderer>();
    Registry::Add<ParticleSystem>();
    Registry::Add<TextMesh>();
    Registry::Add<BoxCollider>();
    Registry::Add<SphereCollider>();
    Registry::Add<CapsuleCollider>();
}

}  // namespace marrow
