#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/gl_util.h"
#include "engine/render/material.h"
#include "engine/render/render_system_impl.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace marrow {
namespace {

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

void RenderSystem::Impl::DrawUiBatch(const UiCommand& style, std::size_t first, std::size_t count,
                                     float alphaClip) {
    if (count == 0) return;
    const Material* material = style.material;
    const bool glow =
        material != nullptr && material->shader().program == static_cast<int>(ShaderProgram::Glow);
    GlProgram& program = programs.Get(glow ? ShaderProgram::Glow : ShaderProgram::Ui);
    glUseProgram(program.id());
    glUniform2f(program.Uniform("uViewport"), static_cast<float>(frame.width()),
                static_cast<float>(frame.height()));
    glUniform1f(program.Uniform("uAlphaClip"), alphaClip);
    gpu.Bind(style.texture, 0);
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

}  // namespace marrow
