/*
 * Turns a rope's particles into a drawable tube on demand. Collect asks Rebuild for this frame's
 * mesh, which smooths the particle line, sweeps a circle along it and copies the result into the
 * mesh that the base class draws.
 */
#include "game/puzzle/rope_renderer.h"

#include <memory>

#include "engine/render/mesh.h"
#include "engine/rope/rope_component.h"
#include "engine/rope/rope_path_smoother.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Morvane {

void RopeRenderer::Awake() {
    MeshRenderer::Awake();
    mesh = std::make_shared<marrow::Mesh>();
    mesh->dynamic = true;
    mesh->name = "rope";
}

float RopeRenderer::DrawnRadius() const {
    const auto* rope = object().Get<marrow::RopeComponent>();
    if (rope == nullptr) return tubeRadius;
    // With tubeRadius 0, thickness 0.1 and scale 1.5 the drawn radius is 0.15.
    return (tubeRadius > 0 ? tubeRadius : rope->blueprint().thickness) * rope->thicknessScale;
}

void RopeRenderer::Rebuild() const {
    const std::int64_t frame = marrow::Time::frameCount();
    if (frame == builtFrame_) return;
    // Noted before the rope is checked, so a further Collect in this frame does no work; an
    // unloaded rope is tried again next frame and the mesh keeps its content.
    builtFrame_ = frame;
    const auto* rope = object().Get<marrow::RopeComponent>();
    if (rope == nullptr || !rope->loaded()) return;
    const std::span<const glm::vec3> line =
        marrow::SmoothRopePath(rope->Positions(), rope->smoothing, smooth_, scratch_);
    marrow::RopeTubeSettings settings;
    settings.thicknessScale = rope->thicknessScale;
    settings.uvScale = rope->uvScale;
    settings.normalizeV = rope->normalizeV;
    settings.uvAnchor = rope->uvAnchor;
    // Left unscaled: the thickness scale goes in through the settings and would count twice if
    // multiplied in here as well.
    const float radius = tubeRadius > 0 ? tubeRadius : rope->blueprint().thickness;
    std::vector<float> radii(line.size(), radius);  // drawing only: a frame that is drawn may allocate
    marrow::BuildRopeTube(line, radii, {}, marrow::RopeSection::Circle(rope->sides), settings, tube_);
    // The rope object stands at the world origin: the tube's world positions are its local ones.
    mesh->positions.assign(tube_.positions.begin(), tube_.positions.end());
    mesh->normals.assign(tube_.normals.begin(), tube_.normals.end());
    mesh->uvs.assign(tube_.uvs.begin(), tube_.uvs.end());
    mesh->colors.clear();
    // Where the tube reports a surface count, only that leading part of the indices is drawn; a
    // count of 0 takes them all.
    const std::size_t surface = tube_.surfaceIndexCount != 0 ? tube_.surfaceIndexCount : tube_.indices.size();
    mesh->indices.assign(tube_.indices.begin(), tube_.indices.begin() + static_cast<std::ptrdiff_t>(surface));
    mesh->MarkChanged();
}

void RopeRenderer::Collect(marrow::DrawCollector& out) const {
    Rebuild();
    MeshRenderer::Collect(out);
}

}  // namespace Morvane
