/*
 * Resolves a material's parameters in layers: its own value first, then the shader's default, then
 * a fixed fallback. Textures have no shader layer and read as nullptr when unset. The shader is
 * held by plain pointer and must outlive the material.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/json_view.h"

namespace marrow {

Material::Material(std::string_view shaderName) {
    shader_ = Shader::Find(shaderName);
    if (shader_ == nullptr) throw AssetError("no shader named '" + std::string(shaderName) + "'");
}

Material::Material(const Shader& shader) : shader_(&shader) {}

int Material::renderQueue() const {
    // A negative queue means unset, so a material cannot choose one itself.
    return queue_ >= 0 ? queue_ : shader_->queue;
}

float Material::GetFloat(std::string_view key) const {
    if (auto it = floats_.find(key); it != floats_.end()) return it->second;
    if (auto it = shader_->floatDefaults.find(key); it != shader_->floatDefaults.end()) return it->second;
    return 0;
}

void Material::SetFloat(std::string_view key, float value) {
    floats_[std::string(key)] = value;
}

glm::vec4 Material::GetColor(std::string_view key) const {
    if (auto it = colors_.find(key); it != colors_.end()) return it->second;
    if (auto it = shader_->colorDefaults.find(key); it != shader_->colorDefaults.end()) return it->second;
    // A tint that nobody defines must be white, or the surface would be multiplied to nothing;
    // other colours fall back to zero.
    return key == "_Color" ? glm::vec4(1) : glm::vec4(0);
}

void Material::SetColor(std::string_view key, glm::vec4 value) {
    colors_[std::string(key)] = value;
}

bool Material::HasProperty(std::string_view key) const {
    return floats_.contains(key) || colors_.contains(key) || textures_.contains(key) ||
           shader_->floatDefaults.contains(key) || shader_->colorDefaults.contains(key);
}

void Material::SetTexture(std::string_view key, std::shared_ptr<const Texture> texture) {
    TextureSlot& slot = textures_[std::string(key)];
    // The pointer is read before the move empties the argument.
    slot.texture = texture.get();
    slot.keep = std::move(texture);
}

void Material::SetTexture(std::string_view key, const Texture* texture) {
    TextureSlot& slot = textures_[std::string(key)];
    slot.texture = texture;
    // Drops a shared texture set earlier under this key; the slot no longer keeps anything alive.
    slot.keep.reset();
}

const Texture* Material::GetTexture(std::string_view key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.texture;
}

glm::vec2 Material::mainTextureScale() const {
    // Asked first because GetColor would give zero for an undefined key, and a tiling of zero
    // stretches one texel over the surface.
    const glm::vec4 st = HasProperty("_MainTex_ST") ? GetColor("_MainTex_ST") : glm::vec4(1, 1, 0, 0);
    return {st.x, st.y};
}

glm::vec2 Material::mainTextureOffset() const {
    const glm::vec4 st = HasProperty("_MainTex_ST") ? GetColor("_MainTex_ST") : glm::vec4(1, 1, 0, 0);
    return {st.z, st.w};
}

void Material::SetMainTextureScale(glm::vec2 scale) {
    // Scale and offset share one vector, so the other half is read and written back: (1, 1, 0.5,
    // 0) with scale (2, 2) becomes (2, 2, 0.5, 0).
    const glm::vec2 offset = mainTextureOffset();
    SetColor("_MainTex_ST", glm::vec4(scale, offset));
}

void Material::SetMainTextureOffset(glm::vec2 offset) {
    const glm::vec2 scale = mainTextureScale();
    SetColor("_MainTex_ST", glm::vec4(scale, offset));
}

}  // namespace marrow
