/*
 * Registers the component's fields, gives the renderer a private copy of its material on demand,
 * and hands the mesh to the draw collector.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_collector.h"
#include "engine/render/render_readers.h"
#include "engine/scene/object.h"

namespace marrow {

void MeshRenderer::Describe(Describer<MeshRenderer>& d) {
    d.Inherit<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("material", &MeshRenderer::sharedMaterial);
}

Material* MeshRenderer::material() {
    if (!sharedMaterial) return nullptr;
    if (!ownMaterial_) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        // The flag prevents a second copy on later calls; SetMaterial clears it, so the next
        // material() call copies the newly set material.
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownMaterial_ = false;
}

void MeshRenderer::Collect(DrawCollector& out) const {
    if (!mesh || !sharedMaterial) return;
    out.Add(*mesh, *sharedMaterial, transform().localToWorld(), sortingOrder, castShadows);
}

}  // namespace marrow
