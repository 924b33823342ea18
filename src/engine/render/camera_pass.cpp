#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl_util.h"
#include "engine/render/material.h"
#include "engine/render/render_system_impl.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/world_batch.h"
#include "engine/scene/object.h"

namespace marrow {
namespace {

// A draw item, or several joined into one mesh with a material of their own.
struct Joined {
    marrow::DrawItem item;
    std::unique_ptr<Material> material;  // nullptr: the item's own
};

// Meshes up to this many vertices have their screen bounds worked out; larger ones count as
// covering the whole screen (what is joined across them is small scenery, quads and text).
constexpr std::size_t kBoundedVertices = 256;
// Bounds grow by this much (in normalised device units, about 4 pixels on 1280) so that shapes that
// only touch, or meet at a multisampled edge, count as overlapping.
constexpr float kBoundsMargin = 0.006f;

// The rectangle (x0, y0, x1, y1 in normalised device units) that an item covers on screen.
glm::vec4 ScreenBounds(const marrow::DrawItem& item, const glm::mat4& viewProjection) {
    const glm::vec4 whole(-2, -2, 2, 2);
    const Mesh& mesh = *item.mesh;
    if (mesh.positions.empty() || mesh.positions.size() > kBoundedVertices) return whole;
    const glm::mat4 toClip = viewProjection * item.model;
    glm::vec4 bounds(1e9f, 1e9f, -1e9f, -1e9f);
    for (const glm::vec3& p : mesh.positions) {
        const glm::vec4 clip = toClip * glm::vec4(p, 1);
        if (clip.w <= 1e-6f) return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        bounds = glm::vec4(glm::min(glm::vec2(bounds), ndc), glm::max(glm::vec2(bounds.z, bounds.w), ndc));
    }
    return bounds + glm::vec4(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

void RenderSystem::Impl::DrawItem(const marrow::DrawItem& item, const Camera& camera, ShaderProgram which,
                                  glm::vec2 viewport) {
    GlProgram& program = programs.Get(which);
    const Material& material = *item.material;
    glUseProgram(program.id());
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
        gpu.Bind(material.mainTexture(), 0);
        glUniform1i(program.Uniform("_MainTex"), 0);
    }
    GpuMesh& mesh = gpu.Upload(*item.mesh);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += mesh.indexCount / 3;
}

// Lit opaque shapes whose materials differ at most in colour and tiling are drawn together: their
// meshes are joined in world space, the colour and tiling baked into the vertices. A board then
// costs one draw call for all its shadows, one for all outlines and one for all surfaces.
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
    std::vector<const marrow::DrawItem*> backgroundItems, restItems;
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
            backgroundItems.push_back(&item);
        } else {
            restItems.push_back(&item);
        }
    }
    std::size_t meshesUsed = 0;
    auto join = [&](std::span<const marrow::DrawItem* const> group) {
        if (group.size() == 1) return Joined{*group.front(), nullptr};
        if (meshesUsed == batchMeshes.size()) {
            batchMeshes.push_back(std::make_unique<Mesh>());
            batchMeshes.back()->dynamic = true;
        }
        Mesh& mesh = *batchMeshes[meshesUsed++];
        mesh.Clear();
        for (const marrow::DrawItem* item : group) AppendWorld(*item, mesh);
        mesh.MarkChanged();
        auto material = std::make_unique<Material>(*group.front()->material);
        material->SetColor(glm::vec4(1));
        material->SetColor("_MainTex_ST", glm::vec4(1, 1, 0, 0));
        marrow::DrawItem item = *group.front();
        item.mesh = &mesh;
        item.material = material.get();
        item.model = glm::mat4(1);
        return Joined{item, std::move(material)};
    };
    std::vector<Joined> joined, shadows;
    joined.reserve(groups.size());
    for (const auto& group : groups) {
        joined.push_back(join(group));
        // The shadows of a group are its casters', joined apart when not all of it casts one.
        std::vector<const marrow::DrawItem*> casters;
        std::copy_if(group.begin(), group.end(), std::back_inserter(casters),
                     [](const marrow::DrawItem* item) { return item->castShadow; });
        if (casters.empty() || casters.front()->material->GetFloat("_ShadowStrength") <= 0) continue;
        if (casters.size() == group.size()) {
            shadows.push_back({joined.back().item, nullptr});
        } else {
            shadows.push_back(join(casters));
        }
    }
    // What keeps its order (the background, blended shapes) is joined only where that leaves every
    // pixel drawn over in the same order: an item joins the last earlier batch it could share a
    // draw call with, unless it overlaps on screen something drawn between the two. A map's scenery
    // of sprites from a few atlas pages is then a few draw calls.
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    auto joinRuns = [&](const std::vector<const marrow::DrawItem*>& ordered) {
        struct Batch {
            std::vector<const marrow::DrawItem*> items;
            std::vector<glm::vec4> bounds;
        };
        std::vector<Batch> batches;
        for (const marrow::DrawItem* item : ordered) {
            const glm::vec4 bounds = ScreenBounds(*item, viewProjection);
            Batch* into = nullptr;
            for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
                if (Batchable(*b->items.front(), *item)) {
                    into = &*b;
                    break;
                }
                if (std::any_of(b->bounds.begin(), b->bounds.end(),
                                [&](const glm::vec4& r) { return Overlap(r, bounds); }))
                    break;
            }
            if (into == nullptr) into = &batches.emplace_back();
            into->items.push_back(item);
            into->bounds.push_back(bounds);
        }
        std::vector<Joined> runs;
        runs.reserve(batches.size());
        for (const Batch& batch : batches) runs.push_back(join(batch.items));
        return runs;
    };
    const std::vector<Joined> background = joinRuns(backgroundItems);
    const std::vector<Joined> rest = joinRuns(restItems);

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
        if (shader.lit && m.GetFloat("_OutlineSize") > 0) {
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
    for (const Joined& j : background) drawOne(j.item);
    // The shadows lie on the ground: over the background, under every shape.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    SetBlend(BlendMode::Alpha);
    // Shadows are black: the order they are drawn in does not change a pixel.
    for (const Joined& j : shadows) DrawItem(j.item, camera, ShaderProgram::Shadow, viewport);
    for (const Joined& j : joined) drawOne(j.item);
    for (const Joined& j : rest) drawOne(j.item);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace marrow
