/*
 * Builds the table of built-in shaders once, on the first Find, and looks them up by exact name.
 * Each entry pairs a GLSL program with its blending, queue and parameter defaults, so several
 * names can share one program and differ only in state.
 */
#include "engine/render/shader.h"

#include <memory>
#include <vector>

#include "engine/render/shader_sources.h"

namespace marrow {
namespace {

const glm::vec4 kInk(0.231f, 0.184f, 0.29f, 1);  // #3B2F4A, the outline of every lit shape

std::vector<std::unique_ptr<Shader>> MakeShaders() {
    std::vector<std::unique_ptr<Shader>> all;
    // The returned reference stays good while later shaders are added: the vector may move its
    // pointers, but each Shader stays where it is on the heap.
    auto add = [&all](std::string name, ShaderProgram program, BlendMode blend, int queue) -> Shader& {
        auto s = std::make_unique<Shader>();
        s->name = std::move(name);
        s->program = static_cast<int>(program);
        s->blend = blend;
        s->queue = queue;
        // Blended shapes leave depth alone, so they don't hide what is drawn behind them later.
        s->depthWrite = blend == BlendMode::Opaque;
        s->colorDefaults["_Color"] = glm::vec4(1);
        // Tiling 1 x 1 and offset 0, which leaves the mesh's texture coordinates unchanged.
        s->colorDefaults["_MainTex_ST"] = glm::vec4(1, 1, 0, 0);
        all.push_back(std::move(s));
        return *all.back();
    };
    Shader& lit = add("Marrow/Lit", ShaderProgram::Lit, BlendMode::Opaque, RenderQueue::kGeometry);
    lit.lit = true;
    lit.floatDefaults = {{"_OutlineSize", 5.0f},  // 2 pixels: the outline pass draws 0.4 a unit
                         {"_ShadowStrength", 0.35f},
                         {"_ShadowSoftness", 10.0f},  // pixels the shadow spreads beyond the shape
                         {"_Glossiness", 0.6f},
                         {"_Ambient", 0.45f}};
    lit.colorDefaults["_OutlineColor"] = kInk;
    lit.colorDefaults["_ShadowOffset"] = glm::vec4(8, -12, 0, 0);  // pixels, right and down
    add("Marrow/Unlit", ShaderProgram::Unlit, BlendMode::Opaque, RenderQueue::kGeometry);
    add("Marrow/Transparent", ShaderProgram::Unlit, BlendMode::Alpha, RenderQueue::kTransparent);
    Shader& background =
        add("Marrow/Background", ShaderProgram::Unlit, BlendMode::Opaque, RenderQueue::kBackground);
    // Without depth, whatever is drawn after the background covers it, however near the background
    // lies.
    background.depthWrite = false;
    background.depthTest = false;
    add("Marrow/Particle", ShaderProgram::Unlit, BlendMode::Alpha, RenderQueue::kTransparent);
    add("Marrow/ParticleAdditive", ShaderProgram::Unlit, BlendMode::Additive, RenderQueue::kTransparent);
    add("Marrow/Text", ShaderProgram::Unlit, BlendMode::Alpha, RenderQueue::kTransparent);
    Shader& ui = add("Marrow/UI", ShaderProgram::Ui, BlendMode::Alpha, RenderQueue::kOverlay);
    ui.ui = true;
    Shader& glow = add("Custom/SpriteGlow", ShaderProgram::Glow, BlendMode::Alpha, RenderQueue::kOverlay);
    glow.ui = true;
    // The glow program samples rings at ring x size x 2 texels: 4, 8, 12 and 16 for a size of 2.
    glow.floatDefaults = {{"_GlowSize", 2.0f}, {"_GlowStrength", 1.0f}};
    glow.colorDefaults["_GlowColor"] = glm::vec4(1, 0.95f, 0.6f, 1);
    return all;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    static const std::vector<std::unique_ptr<Shader>> shaders = MakeShaders();
    for (const auto& s : shaders) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

}  // namespace marrow
