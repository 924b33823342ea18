/*
 * Mirrors textures and meshes in GL objects, looked up by serial. Bind and Upload create an entry
 * on first use, compare its stored revision with the source's, and send data only when the two
 * differ. FreeReleased takes the serials of destroyed objects and deletes their entries. All of it
 * calls GL, so it belongs on the thread where the context is current.
 */
#include "engine/render/gpu_cache.h"

#include <algorithm>
#include <vector>

#include "engine/render/gl_util.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_sources.h"
#include "engine/render/texture_levels.h"
#include "engine/scene/memory.h"

namespace marrow {
namespace {

// The interleaved layout of the vertex buffer. Upload takes its stride and offsets from this
// struct, so a new field also needs an attribute there.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// Hands the levels to GL: level 0 and, when there are more, the whole chain down to 1 x 1.
void UploadLevels(const TextureLevels& levels) {
    const bool alpha = levels.channels == 1;
    // Rows are packed without padding. With GL's default alignment of 4, a one-channel row 5
    // pixels wide would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t n = 0; n < levels.pixels.size(); ++n) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(n), alpha ? GL_R8 : GL_RGBA8, levels.sizes[n].x,
                     levels.sizes[n].y, 0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     levels.pixels[n].data());
    }
}

void DeleteMesh(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
}

}  // namespace

GpuCache::GpuCache() : white_(std::make_unique<Texture>(1, 1)) {
    white_->SetPixel(0, 0, glm::vec4(1));
    white_->smooth = false;
}

// Makes no GL calls: the GL objects are deleted by Clear, not here.
GpuCache::~GpuCache() = default;

void GpuCache::Clear() {
    for (auto& [serial, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [serial, m] : meshes_) DeleteMesh(m);
    textures_.clear();
    meshes_.clear();
}

void GpuCache::FreeReleased() {
    for (std::uint64_t serial : Texture::TakeReleased()) {
        // An object that was never drawn has no entry and is passed over.
        if (auto it = textures_.find(serial); it != textures_.end()) {
            glDeleteTextures(1, &it->second.id);
            textures_.erase(it);
        }
    }
    for (std::uint64_t serial : Mesh::TakeReleased()) {
        if (auto it = meshes_.find(serial); it != meshes_.end()) {
            DeleteMesh(it->second);
            meshes_.erase(it);
        }
    }
}

GLuint GpuCache::Bind(const Texture* texture, int unit) {
    if (texture == nullptr || texture->width() == 0) texture = white_.get();
    // Creates an entry with id 0 on first use; the id is generated below.
    GpuTexture& gpu = textures_[texture->serial()];
    glActiveTexture(GL_TEXTURE0 + unit);
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.revision != texture->revision()) {
        gpu.revision = texture->revision();
        // Unsmoothed textures get no mip chain even when mipmaps is set, since they are sampled
        // with GL_NEAREST.
        const bool mips = texture->smooth && texture->mipmaps;
        std::shared_future<TextureLevels> prepared = texture->TakePrepared(mips);
        if (prepared.valid()) {
            UploadLevels(prepared.get());
            // Lets go of this reference to the levels first, so that their memory can be among
            // what is given back.
            prepared = {};
            ReleaseFreeMemory();  // the levels were made on a worker, whose memory would keep them
        } else {
            UploadLevels(MakeLevels(*texture, mips));
        }
        texture->DropPixels();  // only what can be made again goes
        if (texture->format() == Texture::Format::Alpha8) {
            // Reads as premultiplied white: (a, a, a, a).
            const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        }
        // Filters and wrap are set only along with an upload, so a later change of smooth or
        // repeat takes effect when the revision next moves. The mipmap filter is kept for textures
        // with a full chain; without one GL treats the texture as incomplete and it does not
        // sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        !texture->smooth ? GL_NEAREST
                        : mips           ? GL_LINEAR_MIPMAP_LINEAR
                                         : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->smooth ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return gpu.id;
}

// The reference stays good while other meshes are added, as map entries do not move, but not past
// the FreeReleased or Clear that erases it.
GpuMesh& GpuCache::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.serial()];
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        // The index buffer binding is recorded in the vertex array, so binding the array later
        // brings it back. The GL_ARRAY_BUFFER binding is not, which is why it is bound again
        // before the vertices are sent.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        const auto attribute = [](int location, int size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  BufferOffset(offset));
        };
        attribute(VertexAttribute::kPosition, 3, offsetof(MeshVertex, position));
        attribute(VertexAttribute::kNormal, 3, offsetof(MeshVertex, normal));
        attribute(VertexAttribute::kUv, 2, offsetof(MeshVertex, uv));
        attribute(VertexAttribute::kColor, 4, offsetof(MeshVertex, color));
    } else {
        glBindVertexArray(gpu.vao);
    }
    if (gpu.revision != mesh.revision()) {
        gpu.revision = mesh.revision();
        std::vector<MeshVertex> vertices(mesh.positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].position = mesh.positions[i];
            // Optional arrays may be missing or short: the rest of the vertices get a normal
            // towards -z, uv 0 and white, which leaves a tint unchanged.
            vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 0, -1);
            vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
            vertices[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        }
        // A usage hint: dynamic meshes are expected to be sent again often.
        const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), usage);
        // Changes only with an upload, so it matches what is in the buffer, not later edits to the
        // mesh.
        gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    }
    return gpu;
}

}  // namespace marrow
