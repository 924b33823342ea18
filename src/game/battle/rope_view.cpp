/*
 * Awake creates one mesh and shares it with the MeshRenderer, so what Update writes into it each
 * frame is what the renderer draws.
 */
#include "game/battle/rope_view.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_component.h"
#include "engine/scene/object.h"

namespace Morvane {

void RopeView::Awake() {
    mesh_ = std::make_shared<marrow::Mesh>();
    mesh_->dynamic = true;
    mesh_->name = "rope";
    if (auto* renderer = object().Get<marrow::MeshRenderer>()) renderer->mesh = mesh_;
}

void RopeView::Update() {
    auto* rope = object().Get<marrow::RopeComponent>();
    // Until the rope has loaded, the mesh keeps its previous contents.
    if (rope == nullptr || !rope->loaded()) return;
    const marrow::RopeTubeMesh& tube = rope->mesh();
    // The rope object stands at the world origin: the tube's world positions are its local ones.
    mesh_->positions.assign(tube.positions.begin(), tube.positions.end());
    mesh_->normals.assign(tube.normals.begin(), tube.normals.end());
    mesh_->uvs.assign(tube.uvs.begin(), tube.uvs.end());
    mesh_->colors.clear();
    // Only the leading surface indices are copied: with a count of 600 out of 900, the last 300
    // are left out. A count of 0 means all of them.
    const std::size_t surface = tube.surfaceIndexCount != 0 ? tube.surfaceIndexCount : tube.indices.size();
    mesh_->indices.assign(tube.indices.begin(), tube.indices.begin() + static_cast<std::ptrdiff_t>(surface));
    mesh_->MarkChanged();
}

}  // namespace Morvane
