// What the GPU holds of the scene's textures and meshes, keyed by their serials: uploaded when first
// drawn, again when their revision moves, and freed once they are destroyed.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace marrow {

class Mesh;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t revision = 0;
    GLsizei indexCount = 0;
};

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Binds the texture to the unit, uploading it first when needed; nullptr or an empty texture
    // binds plain white.
    GLuint Bind(const Texture* texture, int unit);
    // Binds the mesh's vertex array, uploading it first when needed.
    GpuMesh& Upload(const Mesh& mesh);
    // Frees the GPU copies of textures and meshes destroyed since the last call.
    void FreeReleased();
    // Frees everything (the GL context must still be current).
    void Clear();

private:
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t revision = 0;
    };
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unique_ptr<Texture> white_;
};

}  // namespace marrow
