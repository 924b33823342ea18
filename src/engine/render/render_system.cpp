#include "engine/render/render_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/draw_collector.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/shader_sources.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {

// GL takes the offset of a vertex attribute in the bound buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t revision = 0;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t revision = 0;
    GLsizei indexCount = 0;
};

struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;

    GLint Uniform(const std::string& name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        const GLint location = glGetUniformLocation(id, name.c_str());
        uniforms.emplace(name, location);
        return location;
    }
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    return shader;
}

GLuint Link(const ShaderSource& source) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, source.vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, source.fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("a shader does not link: ") + log.data());
    }
    return program;
}

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

// Cuts a triangle to the clip rectangle (x, y, width, height) and appends what is left as
// triangles. Clipping the geometry, rather than scissoring, keeps clip edges exact under
// multisampling on every driver and lets quads of different clips share a batch.
void AppendClipped(const UiVertex* triangle, glm::vec4 rect, std::vector<UiVertex>& out) {
    std::array<UiVertex, 12> a, b;
    int n = 3;
    std::copy_n(triangle, 3, a.begin());
    const float edges[4] = {rect.x, rect.y, rect.x + rect.z, rect.y + rect.w};
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        const int axis = edge % 2;
        const bool keepAbove = edge < 2;
        auto inside = [&](const UiVertex& v) {
            return keepAbove ? v.position[axis] >= edges[edge] : v.position[axis] <= edges[edge];
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const UiVertex& p = a[i];
            const UiVertex& q = a[(i + 1) % n];
            const bool pIn = inside(p), qIn = inside(q);
            if (pIn) b[m++] = p;
            if (pIn != qIn) {
                const float t = (edges[edge] - p.position[axis]) / (q.position[axis] - p.position[axis]);
                b[m++] = Lerp(p, q, t);
            }
        }
        n = m;
        std::copy_n(b.begin(), n, a.begin());
    }
    for (int i = 2; i < n; ++i) {
        out.push_back(a[0]);
        out.push_back(a[i - 1]);
        out.push_back(a[i]);
    }
}

}  // namespace

struct RenderSystem::Impl {
    int samples = 0;
    FrameStats stats;
    std::array<Program, static_cast<int>(ShaderProgram::Count)> programs;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unique_ptr<Texture> white;
    // The frame: drawn into msFbo (multisampled) and resolved into frameFbo, or drawn into frameFbo.
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    int width = 0, height = 0;
    // Canvas vertices stream through these.
    GLuint uiVao = 0, uiVbo = 0;
    DrawCollector collector;
    std::vector<UiVertex> uiVertices;
    std::vector<std::unique_ptr<Mesh>> batchMeshes;  // joined lit shapes, one a group

    void Init(int wantedSamples);
    void Destroy();
    void EnsureFrame(int w, int h);
    void FreeReleased();
    GLuint Bind(const Texture* texture, int unit);
    GpuMesh& Upload(const Mesh& mesh);
    void SetBlend(BlendMode blend);
    void DrawCamera(const Camera& camera, bool cleared);
    void DrawItem(const DrawItem& item, const Camera& camera, ShaderProgram program, glm::vec2 viewport);
    void DrawCanvas(const CanvasDrawList& list);
    void DrawUiBatch(const UiCommand& style, std::size_t first, std::size_t count, float alphaClip);
};

void RenderSystem::Impl::Init(int wantedSamples) {
    for (int i = 0; i < static_cast<int>(ShaderProgram::Count); ++i) {
        programs[i].id = Link(GetShaderSource(static_cast<ShaderProgram>(i)));
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(wantedSamples, 0, static_cast<int>(maxSamples));
    white = std::make_unique<Texture>(1, 1);
    white->SetPixel(0, 0, glm::vec4(1));
    white->smooth = false;

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glEnableVertexAttribArray(VertexAttribute::kPosition);
    glVertexAttribPointer(VertexAttribute::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(VertexAttribute::kUv);
    glVertexAttribPointer(VertexAttribute::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(VertexAttribute::kColor);
    glVertexAttribPointer(VertexAttribute::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          BufferOffset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

void RenderSystem::Impl::Destroy() {
    for (auto& p : programs) glDeleteProgram(p.id);
    for (auto& [serial, t] : textures) glDeleteTextures(1, &t.id);
    for (auto& [serial, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiVbo);
    glDeleteFramebuffers(1, &msFbo);
    glDeleteRenderbuffers(1, &msColor);
    glDeleteRenderbuffers(1, &msDepth);
    glDeleteFramebuffers(1, &frameFbo);
    glDeleteTextures(1, &frameColor);
    glDeleteRenderbuffers(1, &frameDepth);
}

void RenderSystem::Impl::EnsureFrame(int w, int h) {
    if (w == width && h == height && frameFbo != 0) return;
    width = w;
    height = h;
    if (frameFbo == 0) {
        glGenFramebuffers(1, &frameFbo);
        glGenTextures(1, &frameColor);
        glGenRenderbuffers(1, &frameDepth);
    }
    glBindTexture(GL_TEXTURE_2D, frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth);
    if (samples > 0) {
        if (msFbo == 0) {
            glGenFramebuffers(1, &msFbo);
            glGenRenderbuffers(1, &msColor);
            glGenRenderbuffers(1, &msDepth);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogWarning("multisampling is not available here: drawing without it");
            samples = 0;
        }
    }
}

void RenderSystem::Impl::FreeReleased() {
    for (std::uint64_t serial : Texture::TakeReleased()) {
        if (auto it = textures.find(serial); it != textures.end()) {
            glDeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
    }
    for (std::uint64_t serial : Mesh::TakeReleased()) {
        if (auto it = meshes.find(serial); it != meshes.end()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            meshes.erase(it);
        }
    }
}

GLuint RenderSystem::Impl::Bind(const Texture* texture, int unit) {
    if (texture == nullptr || texture->width() == 0) texture = white.get();
    GpuTexture& gpu = textures[texture->serial()];
    glActiveTexture(GL_TEXTURE0 + unit);
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.revision != texture->revision()) {
        gpu.revision = texture->revision();
        const bool mips = texture->smooth && texture->mipmaps;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (texture->format() == Texture::Format::Alpha8) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->width(), texture->height(), 0, GL_RED,
                         GL_UNSIGNED_BYTE, texture->pixels().data());
            // Reads as premultiplied white: (a, a, a, a).
            const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            // Premultiplied, so that filtering never darkens the edges of a picture.
            std::vector<std::uint8_t> premultiplied = texture->pixels();
            for (std::size_t i = 0; i + 3 < premultiplied.size(); i += 4) {
                const unsigned a = premultiplied[i + 3];
                for (int c = 0; c < 3; ++c)
                    premultiplied[i + c] = static_cast<std::uint8_t>((premultiplied[i + c] * a + 127) / 255);
            }
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, premultiplied.data());
        }
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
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

GpuMesh& RenderSystem::Impl::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes[mesh.serial()];
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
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
            vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 0, -1);
            vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
            vertices[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        }
        const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), usage);
        gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    }
    return gpu;
}

void RenderSystem::Impl::SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

void RenderSystem::Impl::DrawItem(const marrow::DrawItem& item, const Camera& camera, ShaderProgram which,
                                  glm::vec2 viewport) {
    Program& program = programs[static_cast<int>(which)];
    const Material& material = *item.material;
    glUseProgram(program.id);
    // uView stays in our left-handed camera space, where the light is set; the projection flips it.
    const glm::mat4 cameraSpace = camera.worldToCameraMatrix();
    const glm::mat4 projection = camera.projectionMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(program.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(cameraSpace));
    glUniformMatrix4fv(program.Uniform("uProj"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform2f(program.Uniform("uViewport"), viewport.x, viewport.y);
    const Shader& shader = material.shader();
    for (const auto& [name, value] : shader.floatDefaults)
        glUniform1f(program.Uniform(name), material.GetFloat(name));
    for (const auto& [name, value] : shader.colorDefaults) {
        glUniform4fv(program.Uniform(name), 1, glm::value_ptr(material.GetColor(name)));
    }
    if (which == ShaderProgram::Lit || which == ShaderProgram::Unlit) {
        Bind(material.mainTexture(), 0);
        glUniform1i(program.Uniform("_MainTex"), 0);
    }
    GpuMesh& gpu = Upload(*item.mesh);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += gpu.indexCount / 3;
}

// Lit opaque shapes whose materials differ at most in colour and tiling are drawn together: their
// meshes are joined in world space, the colour and tiling baked into the vertices. A board then
// costs one draw call for all its shadows, one for all outlines and one for all surfaces.
bool Batchable(const marrow::DrawItem& a, const marrow::DrawItem& b) {
    const Material& m = *a.material;
    const Material& n = *b.material;
    if (&m.shader() != &n.shader() || m.mainTexture() != n.mainTexture() ||
        m.renderQueue() != n.renderQueue() || a.castShadow != b.castShadow) {
        return false;
    }
    for (const auto& [name, value] : m.shader().floatDefaults) {
        if (m.GetFloat(name) != n.GetFloat(name)) return false;
    }
    for (const auto& [name, value] : m.shader().colorDefaults) {
        if (name == "_Color" || name == "_MainTex_ST") continue;
        if (m.GetColor(name) != n.GetColor(name)) return false;
    }
    return true;
}

void AppendWorld(const marrow::DrawItem& item, Mesh& into) {
    const Mesh& mesh = *item.mesh;
    const Material& m = *item.material;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const glm::vec4 color = m.color();
    const glm::vec4 st = m.GetColor("_MainTex_ST");
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        into.positions.emplace_back(item.model * glm::vec4(mesh.positions[i], 1));
        const glm::vec3 n = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : glm::vec3(0, 0, -1);
        const float length = glm::length(n);
        into.normals.push_back(length > 0 ? n / length : n);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        into.uvs.push_back(uv * glm::vec2(st.x, st.y) + glm::vec2(st.z, st.w));
        into.colors.push_back(color * (i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1)));
    }
    // A mirroring pose turns the winding over; keep the front faces in front.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        into.indices.push_back(base + mesh.indices[i]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
    }
}

void RenderSystem::Impl::DrawCamera(const Camera& camera, bool cleared) {
    const glm::vec4 rect = camera.pixelRect();
    glViewport(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
               static_cast<GLsizei>(rect.w));
    glDepthMask(GL_TRUE);
    if (!cleared && camera.clearFlags != CameraClear::Nothing) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.z),
                  static_cast<GLsizei>(rect.w));
        if (camera.clearFlags == CameraClear::Color) {
            const glm::vec4 c = camera.backgroundColor;
            glClearColor(c.x, c.y, c.z, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    collector.Reset(&camera);
    const auto mask = static_cast<unsigned>(camera.cullingMask);
    for (const Renderer* renderer : Renderer::All()) {
        const int layer = renderer->object().layer();
        if (layer < 0 || layer > 31 || (mask & (1u << layer)) == 0) continue;
        renderer->Collect(collector);
    }
    std::vector<marrow::DrawItem>& items = collector.items();
    std::stable_sort(items.begin(), items.end(), [](const marrow::DrawItem& a, const marrow::DrawItem& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Blended: far to near. Opaque: near to far, which saves shading hidden pixels.
        if (qa >= RenderQueue::kTransparent) return a.viewDepth > b.viewDepth;
        return a.viewDepth < b.viewDepth;
    });

    // Sort the items into what draws first, the joined lit shapes, and the rest in order.
    std::vector<const marrow::DrawItem*> background, rest;
    std::vector<std::vector<const marrow::DrawItem*>> groups;
    for (const marrow::DrawItem& item : items) {
        const Material& m = *item.material;
        const Shader& shader = m.shader();
        if (shader.ui) continue;
        if (shader.lit && m.renderQueue() < RenderQueue::kTransparent) {
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& g) { return Batchable(*g.front(), item); });
            if (it == groups.end()) {
                groups.emplace_back(1, &item);
            } else {
                it->push_back(&item);
            }
        } else if (m.renderQueue() <= RenderQueue::kBackground + 500) {
            background.push_back(&item);
        } else {
            rest.push_back(&item);
        }
    }
    struct Joined {
        marrow::DrawItem item;
        std::unique_ptr<Material> material;
    };
    std::vector<Joined> joined;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g == batchMeshes.size()) {
            batchMeshes.push_back(std::make_unique<Mesh>());
            batchMeshes.back()->dynamic = true;
        }
        Mesh& mesh = *batchMeshes[g];
        mesh.positions.clear();
        mesh.normals.clear();
        mesh.uvs.clear();
        mesh.colors.clear();
        mesh.indices.clear();
        for (const marrow::DrawItem* item : groups[g]) AppendWorld(*item, mesh);
        mesh.MarkChanged();
        auto material = std::make_unique<Material>(*groups[g].front()->material);
        material->SetColor(glm::vec4(1));
        material->SetColor("_MainTex_ST", glm::vec4(1, 1, 0, 0));
        marrow::DrawItem item = *groups[g].front();
        item.mesh = &mesh;
        item.material = material.get();
        item.model = glm::mat4(1);
        joined.push_back({item, std::move(material)});
    }

    const glm::vec2 viewport(rect.z, rect.w);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    auto drawOne = [&](const marrow::DrawItem& item) {
        const Material& m = *item.material;
        const Shader& shader = m.shader();
        if (shader.depthTest) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        if (shader.lit && m.GetFloat("_OutlineWidth") > 0) {
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            SetBlend(BlendMode::Opaque);
            DrawItem(item, camera, ShaderProgram::Outline, viewport);
        }
        glDepthMask(shader.depthWrite ? GL_TRUE : GL_FALSE);
        if (shader.blend == BlendMode::Opaque) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        SetBlend(shader.blend);
        DrawItem(item, camera, shader.lit ? ShaderProgram::Lit : ShaderProgram::Unlit, viewport);
    };
    for (const marrow::DrawItem* item : background) drawOne(*item);
    // The shadows lie on the ground: over the background, under every shape.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    SetBlend(BlendMode::Alpha);
    for (const Joined& j : joined) {
        if (j.item.castShadow && j.item.material->GetFloat("_ShadowStrength") > 0) {
            DrawItem(j.item, camera, ShaderProgram::Shadow, viewport);
        }
    }
    for (const Joined& j : joined) drawOne(j.item);
    for (const marrow::DrawItem* item : rest) drawOne(*item);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void RenderSystem::Impl::DrawUiBatch(const UiCommand& style, std::size_t first, std::size_t count,
                                     float alphaClip) {
    if (count == 0) return;
    const Material* material = style.material;
    const bool glow =
        material != nullptr && material->shader().program == static_cast<int>(ShaderProgram::Glow);
    Program& program = programs[static_cast<int>(glow ? ShaderProgram::Glow : ShaderProgram::Ui)];
    glUseProgram(program.id);
    glUniform2f(program.Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glUniform1f(program.Uniform("uAlphaClip"), alphaClip);
    Bind(style.texture, 0);
    glUniform1i(program.Uniform("_MainTex"), 0);
    if (material != nullptr) {
        const Shader& shader = material->shader();
        for (const auto& [name, value] : shader.floatDefaults)
            glUniform1f(program.Uniform(name), material->GetFloat(name));
        for (const auto& [name, value] : shader.colorDefaults) {
            glUniform4fv(program.Uniform(name), 1, glm::value_ptr(material->GetColor(name)));
        }
    }
    if (style.texture != nullptr && style.texture->width() > 0) {
        glUniform2f(program.Uniform("uTexelSize"), 1.0f / style.texture->width(),
                    1.0f / style.texture->height());
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
}

void RenderSystem::Impl::DrawCanvas(const CanvasDrawList& list) {
    if (list.commands.empty() || list.vertices.empty()) return;
    // Each command's triangles, clipped, one after another: a batch is then one range.
    struct Span {
        std::size_t first = 0, count = 0;
        const UiCommand* command = nullptr;
    };
    std::vector<Span> spans;
    spans.reserve(list.commands.size());
    uiVertices.clear();
    const int total = static_cast<int>(list.vertices.size());
    for (const UiCommand& c : list.commands) {
        Span span{uiVertices.size(), 0, &c};
        const int begin = std::clamp(c.first, 0, total), end = std::clamp(c.first + c.count, 0, total);
        for (int i = begin; i + 3 <= end; i += 3) {
            if (c.clip.enabled) {
                AppendClipped(&list.vertices[i], c.clip.rect, uiVertices);
            } else {
                uiVertices.insert(uiVertices.end(), list.vertices.begin() + i, list.vertices.begin() + i + 3);
            }
        }
        span.count = uiVertices.size() - span.first;
        spans.push_back(span);
    }
    if (uiVertices.empty()) return;
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(UiVertex)),
                 uiVertices.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    SetBlend(BlendMode::Alpha);
    const bool masks = std::any_of(list.commands.begin(), list.commands.end(),
                                   [](const UiCommand& c) { return c.kind == UiCommand::Kind::PushMask; });
    if (masks) {
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    std::vector<Span> maskStack;
    Span batch;
    bool open = false;  // batch holds triangles not yet drawn
    auto flush = [&] {
        if (!open) return;
        open = false;
        const int depth = batch.command->clip.maskDepth;
        if (depth > 0) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, depth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        DrawUiBatch(*batch.command, batch.first, batch.count, 0);
    };
    auto drawMask = [&](const Span& span, int depth, GLenum op) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, op);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        constexpr float kMaskAlpha = 0.5f;  // a mask's picture counts where it is at least half opaque
        DrawUiBatch(*span.command, span.first, span.count, kMaskAlpha);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    };
    for (const Span& span : spans) {
        const UiCommand& c = *span.command;
        switch (c.kind) {
            case UiCommand::Kind::Triangles:
                if (span.count == 0) break;
                if (open && batch.command->texture == c.texture && batch.command->material == c.material &&
                    batch.command->clip.maskDepth == c.clip.maskDepth &&
                    batch.first + batch.count == span.first) {
                    batch.count += span.count;
                } else {
                    flush();
                    batch = span;
                    open = true;
                }
                break;
            case UiCommand::Kind::PushMask:
                flush();
                drawMask(span, c.clip.maskDepth, GL_INCR);
                maskStack.push_back(span);
                break;
            case UiCommand::Kind::PopMask:
                flush();
                if (!maskStack.empty()) {
                    const Span top = maskStack.back();
                    maskStack.pop_back();
                    drawMask(top, top.command->clip.maskDepth + 1, GL_DECR);
                }
                break;
        }
    }
    flush();
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

RenderSystem::RenderSystem(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->Init(options.samples);
}

RenderSystem::~RenderSystem() {
    impl_->Destroy();
}

void RenderSystem::Render(std::span<const CanvasDrawList> canvases) {
    Impl& d = *impl_;
    d.FreeReleased();
    d.stats = {};
    d.EnsureFrame(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, d.samples > 0 ? d.msFbo : d.frameFbo);
    glViewport(0, 0, d.width, d.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // One clear of the whole frame; when the first camera fills the screen with its colour, in that
    // colour, so that it need not clear again (clearing is costly on a software rasteriser).
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    const bool firstClears = !cameras.empty() && cameras.front()->clearFlags == CameraClear::Color &&
                             cameras.front()->rect == glm::vec4(0, 0, 1, 1);
    const glm::vec4 clear = firstClears ? cameras.front()->backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.x, clear.y, clear.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        d.DrawCamera(*cameras[i], i == 0 && firstClears);
        ++d.stats.cameras;
    }
    glViewport(0, 0, d.width, d.height);
    std::vector<const CanvasDrawList*> lists = CanvasLists::Sorted();
    for (const CanvasDrawList& list : canvases) lists.push_back(&list);
    std::stable_sort(lists.begin(), lists.end(), [](const CanvasDrawList* a, const CanvasDrawList* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const CanvasDrawList* list : lists) d.DrawCanvas(*list);
    glBindVertexArray(0);
    if (d.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.frameFbo);
        glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, d.width, d.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::Finish() {
    glFinish();
}

void RenderSystem::BindFrame() {
    Impl& d = *impl_;
    if (d.frameFbo == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, d.frameFbo);
    glViewport(0, 0, d.width, d.height);
}

void RenderSystem::Present(int windowWidth, int windowHeight) {
    Impl& d = *impl_;
    if (d.frameFbo == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool same = windowWidth == d.width && windowHeight == d.height;
    glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::unique_ptr<Texture> RenderSystem::ReadFrame() const {
    const Impl& d = *impl_;
    auto frame = std::make_unique<Texture>(d.width, d.height);
    if (d.frameFbo == 0) return frame;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t>& pixels = frame->mutablePixels();
    glReadPixels(0, 0, d.width, d.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
}

bool RenderSystem::SaveScreenshot(const std::string& file) const {
    return ReadFrame()->SavePng(file);
}

const FrameStats& RenderSystem::stats() const {
    return impl_->stats;
}

int RenderSystem::samples() const {
    return impl_->samples;
}

std::string RenderSystem::GraphicsInfo() {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s != nullptr ? s : "unknown");
    };
    return text(GL_VENDOR) + "; " + text(GL_RENDERER) + "; " + text(GL_VERSION);
}

}  // namespace marrow
