// What the renderers of a frame hand to the drawing for one camera: a mesh, a material and a pose
// each. Renderers that build geometry per camera (particle quads that face it, text) take scratch
// meshes from the collector, which keeps them for the frame.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace marrow {

class Camera;
class Material;
class Mesh;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1};
    int sortingOrder = 0;
    bool castShadow = true;
    float viewDepth = 0;  // distance ahead of the camera, for sorting
};

class DrawCollector {
public:
    explicit DrawCollector(const Camera* camera = nullptr) : camera_(camera) {}

    const Camera& camera() const { return *camera_; }
    void Add(const Mesh& mesh, const Material& material, const glm::mat4& model, int sortingOrder = 0,
             bool castShadow = true);
    // A mesh that lives until the collector is reset; it comes cleared.
    Mesh& Scratch();
    std::vector<DrawItem>& items() { return items_; }
    void Reset(const Camera* camera = nullptr);

private:
    const Camera* camera_;
    std::vector<DrawItem> items_;
    std::vector<std::unique_ptr<Mesh>> scratch_;
    std::size_t scratchUsed_ = 0;
};

}  // namespace marrow
