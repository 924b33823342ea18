// How a surface is drawn: a shader found by name, named float, colour and texture parameters, and a
// render queue. Materials are shared by renderers through shared_ptr; a renderer's own copy
// (MeshRenderer::material()) lets one object change without changing the others.
//
// Parameters that are not set read as the shader's defaults. Usual names: "_Color" (tint),
// "_MainTex" (picture), "_MainTex_ST" (tiling x, y and offset x, y of the picture).
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace marrow {

class Shader;
class Texture;

class Material {
public:
    // Throws AssetError when no shader has the name.
    explicit Material(std::string_view shaderName);
    explicit Material(const Shader& shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;
    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader) { shader_ = &shader; }

    // The queue: the material's own, or the shader's when none was set.
    int renderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 value);
    bool HasProperty(std::string_view name) const;

    // A texture held by the material (shared), or one owned elsewhere (a sprite atlas's, a font's)
    // that must outlive it.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    void SetTexture(std::string_view name, const Texture* texture);
    const Texture* GetTexture(std::string_view name) const;

    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(glm::vec4 value) { SetColor("_Color", value); }
    const Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    glm::vec2 mainTextureScale() const;
    glm::vec2 mainTextureOffset() const;
    void SetMainTextureScale(glm::vec2 scale);
    void SetMainTextureOffset(glm::vec2 offset);

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }

private:
    struct TextureSlot {
        const Texture* texture = nullptr;
        std::shared_ptr<const Texture> keep;
    };
    const Shader* shader_;
    int queue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace marrow
