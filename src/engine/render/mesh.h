// Triangles with their per-vertex data, in the object's local space.
//
// A mesh is plain data: game code may rewrite it every frame (a rope's tube is rebuilt from its
// particles each frame) and calls MarkChanged; the renderer uploads it again when its revision moved.
// Meshes are shared by renderers through shared_ptr; the built-in shapes are made once per name.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace marrow {

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // empty, or one per position
    std::vector<glm::vec2> uvs;          // empty, or one per position
    std::vector<glm::vec4> colors;       // empty (white), or one per position
    std::vector<std::uint32_t> indices;  // triangles
    bool dynamic = false;                // rewritten often: the renderer keeps a stream buffer for it

    void Clear();
    // Call after changing the data; recomputes the bounds.
    void MarkChanged();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    std::uint64_t revision() const { return revision_; }
    std::uint64_t serial() const { return serial_; }
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

    // Built-in shapes, centred on the origin, one unit across (a quad lies in the XY plane facing -Z).
    static std::shared_ptr<Mesh> Sphere(int rings = 16, int segments = 24);
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    // A capsule along Y: height 2, radius 0.5.
    static std::shared_ptr<Mesh> Capsule(int rings = 12, int segments = 24);
    // A round tube through the points, with `sides` vertices around; u runs along (in units of
    // length, as rope pictures tile along x), v around from 0 to 1. Writes into an existing mesh so
    // that a rope can reuse its buffers.
    static void BuildTube(Mesh& mesh, std::span<const glm::vec3> points, float radius, int sides = 12,
                          glm::vec4 color = glm::vec4(1));
    // A built-in shape by name ("sphere", "cube", "quad", "cylinder", "capsule"), or nullptr.
    static std::shared_ptr<Mesh> BuiltIn(const std::string& name);
    // A Wavefront OBJ file (positions, normals, uvs; polygons become fans); nullptr on failure.
    static std::shared_ptr<Mesh> FromObj(const std::string& text, const std::string& name);

    static std::vector<std::uint64_t> TakeReleased();

private:
    std::uint64_t revision_ = 1;
    std::uint64_t serial_;
    glm::vec3 boundsMin_{0}, boundsMax_{0};
};

}  // namespace marrow
