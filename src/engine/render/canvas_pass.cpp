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

// Shapes are joined into one draw call where that leaves the drawing order of every pixel as it
// was: a command joins the last earlier batch of the same texture, material and mask depth unless
// it overlaps on screen something drawn between the two. A mask's stencil work is a wall that no
// shape is moved across.
void RenderSystem::Impl::DrawCanvas(const CanvasDrawList& list) {
    if (list.commands.empty() || list.vertices.empty()) return;
    // Each command's triangles, clipped.
    struct Span {
        std::size_t first = 0, count = 0;
        const UiCommand* command = nullptr;
        glm::vec4 bounds{0};  // x0, y0, x1, y1 in pixels
    };
    std::vector<Span> spans;
    spans.reserve(list.commands.size());
    clipped.clear();
    const int total = static_cast<int>(list.vertices.size());
    for (const UiCommand& c : list.commands) {
        Span span{clipped.size(), 0, &c, glm::vec4(0)};
        const int begin = std::clamp(c.first, 0, total), end = std::clamp(c.first + c.count, 0, total);
        for (int i = begin; i + 3 <= end; i += 3) {
            if (c.clip.enabled) {
                AppendClipped(&list.vertices[i], c.clip.rect, clipped);
            } else {
                clipped.insert(clipped.end(), list.vertices.begin() + i, list.vertices.begin() + i + 3);
            }
        }
        span.count = clipped.size() - span.first;
        if (span.count > 0) {
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (std::size_t v = span.first; v < span.first + span.count; ++v) {
                lo = glm::min(lo, clipped[v].position);
                hi = glm::max(hi, clipped[v].position);
            }
            // A multisampled edge reaches into the pixel it crosses; shapes that only touch overlap.
            constexpr float kMargin = 2;
            span.bounds = glm::vec4(lo - kMargin, hi + kMargin);
        }
        spans.push_back(span);
    }
    // What is drawn, in order: batches of triangles and the masks' stencil work.
    struct Step {
        UiCommand::Kind kind = UiCommand::Kind::Triangles;
        std::vector<const Span*> spans;  // a batch's, or the mask's one
    };
    std::vector<Step> steps;
    std::size_t wall = 0;  // steps before this one lie behind a mask's stencil work
    auto overlaps = [](const Step& step, const glm::vec4& r) {
        return std::any_of(step.spans.begin(), step.spans.end(), [&](const Span* s) {
            return s->bounds.x < r.z && r.x < s->bounds.z && s->bounds.y < r.w && r.y < s->bounds.w;
        });
    };
    for (const Span& span : spans) {
        const UiCommand& c = *span.command;
        if (c.kind != UiCommand::Kind::Triangles) {
            steps.push_back({c.kind, {&span}});
            wall = steps.size();
            continue;
        }
        if (span.count == 0) continue;
        Step* into = nullptr;
        for (std::size_t i = steps.size(); i > wall; --i) {
            Step& step = steps[i - 1];
            const UiCommand& b = *step.spans.front()->command;
            if (b.texture == c.texture && b.material == c.material && b.clip.maskDepth == c.clip.maskDepth) {
                into = &step;
                break;
            }
            if (overlaps(step, span.bounds)) break;
        }
        if (into == nullptr) into = &steps.emplace_back(Step{UiCommand::Kind::Triangles, {}});
        into->spans.push_back(&span);
    }
    // The vertices in drawing order: each batch one range.
    struct Range {
        std::size_t first = 0, count = 0;
    };
    std::vector<Range> ranges;
    ranges.reserve(steps.size());
    uiVertices.clear();
    for (const Step& step : steps) {
        Range range{uiVertices.size(), 0};
        if (step.kind == UiCommand::Kind::PopMask) {
            ranges.push_back(range);  // draws its mask's range again
            continue;
        }
        for (const Span* s : step.spans) {
            uiVertices.insert(uiVertices.end(), clipped.begin() + static_cast<std::ptrdiff_t>(s->first),
                              clipped.begin() + static_cast<std::ptrdiff_t>(s->first + s->count));
        }
        range.count = uiVertices.size() - range.first;
        ranges.push_back(range);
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
    auto drawMask = [&](const UiCommand& command, const Range& range, int depth, GLenum op) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, op);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        constexpr float kMaskAlpha = 0.5f;  // a mask's picture counts where it is at least half opaque
        DrawUiBatch(command, range.first, range.count, kMaskAlpha);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    };
    std::vector<std::size_t> maskStack;  // steps of the masks in force
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const UiCommand& c = *step.spans.front()->command;
        switch (step.kind) {
            case UiCommand::Kind::Triangles:
                if (c.clip.maskDepth > 0) {
                    glEnable(GL_STENCIL_TEST);
                    glStencilFunc(GL_EQUAL, c.clip.maskDepth, 0xFF);
                    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                } else {
                    glDisable(GL_STENCIL_TEST);
                }
                DrawUiBatch(c, ranges[i].first, ranges[i].count, 0);
                break;
            case UiCommand::Kind::PushMask:
                drawMask(c, ranges[i], c.clip.maskDepth, GL_INCR);
                maskStack.push_back(i);
                break;
            case UiCommand::Kind::PopMask:
                if (!maskStack.empty()) {
                    const std::size_t top = maskStack.back();
                    maskStack.pop_back();
                    const UiCommand& pushed = *steps[top].spans.front()->command;
                    drawMask(pushed, ranges[top], pushed.clip.maskDepth + 1, GL_DECR);
                }
                break;
        }
    }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace marrow
