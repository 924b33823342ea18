/*
 * Gathers draw items with their depth for one camera and lends out reusable scratch meshes.
 */
#include "engine/render/draw_collector.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace marrow {

void DrawCollector::Add(const Mesh& mesh, const Material& material, const glm::mat4& model, int sortingOrder,
                        bool castShadow) {
    if (mesh.indices.empty()) return;
    const glm::vec3 centre = glm::vec3(model * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1));
    // The centre of the bounds stands for the whole mesh; the depth is negative behind the camera.
    const float depth = glm::dot(centre - camera_->transform().position(), camera_->transform().forward());
    items_.push_back({&mesh, &material, model, sortingOrder, castShadow, depth});
}

// Each mesh has its own allocation, so earlier references stay valid as the pool grows.
Mesh& DrawCollector::Scratch() {
    if (scratchUsed_ == scratch_.size()) {
        scratch_.push_back(std::make_unique<Mesh>());
        scratch_.back()->dynamic = true;
    }
    Mesh& mesh = *scratch_[scratchUsed_++];
    mesh.Clear();
    return mesh;
}

// Null keeps the current camera. Scratch meshes stay allocated and are handed out again from the
// first.
void DrawCollector::Reset(const Camera* camera) {
    if (camera != nullptr) camera_ = camera;
    items_.clear();
    scratchUsed_ = 0;
}

}  // namespace marrow
