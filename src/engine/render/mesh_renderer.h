// Draws a mesh with a material at its object's pose.
//
// sharedMaterial may be shared by many renderers; material() gives this renderer its own copy on
// first use, so that changing it (a face's frame, a colour) changes only this object.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace marrow {

class MeshRenderer : public Renderer {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
    static void Describe(Describer<MeshRenderer>& d);

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;

    Material* material();
    void SetMaterial(std::shared_ptr<Material> material);

    void Collect(DrawCollector& out) const override;

private:
    bool ownMaterial_ = false;
};

}  // namespace marrow
