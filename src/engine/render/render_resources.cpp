/*
 * Loads drawing assets on demand and keeps them for the running engine. A request by path looks in
 * its map first, then reads through Assets, and is stored only once loading has succeeded, so a
 * failed path is tried again next time. Materials pull in the rest: MakeMaterial finds its shader,
 * then takes sprites from the atlas and pictures from TextureAt. Callers share the cached objects,
 * so changing one changes it for all its users.
 */
#include "engine/render/render_resources.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {
// One holder for the process. It keeps a reference to the engine's assets, so it must not be used
// once that engine is gone.
std::unique_ptr<RenderResources> g_resources;

// Reads a hex string into channels of 0 to 1, or 2 to 4 numbers as they stand, with no clamping.
// Missing numbers come from (0, 0, 0, 1), so [2, 3] gives (2, 3, 0, 1).
glm::vec4 ParseColor(const std::string& where, const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The digits are checked before std::stoul, which would otherwise stop quietly at the
        // first character that is not hex.
        const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!valid) throw AssetError(where + ": expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        const unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
        // Six digits get an opaque alpha appended: "#FFC531" becomes 0xFFC531FF, which is 255,
        // 197, 49, 255 before the division.
        const unsigned long rgba = text.size() == 9 ? bits : (bits << 8) | 0xFF;
        return glm::vec4((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0f;
    }
    if (value.is_array() && value.size() >= 2 && value.size() <= 4) {
        glm::vec4 c(0, 0, 0, 1);
        for (std::size_t i = 0; i < value.size(); ++i) c[static_cast<int>(i)] = value[i].get<float>();
        return c;
    }
    throw AssetError(where + ": expected a colour");
}

}  // namespace

RenderResources& RenderResources::Get() {
    if (!g_resources) {
        Engine& engine = Engine::Current();
        g_resources = std::make_unique<RenderResources>(engine.assets());
        // Dropping the holder at shutdown lets the next engine build one on its own assets; until
        // then Get returns the existing holder without asking which engine is current.
        engine.AtShutdown([] {
            g_resources.reset();
            RenderTexture::ReleaseAll();
        });
    }
    return *g_resources;
}

SpriteAtlas& RenderResources::sprites() {
    if (!sprites_) {
        sprites_ = std::make_unique<SpriteAtlas>();
        sprites_->Load(assets_);
    }
    return *sprites_;
}

Font& RenderResources::font() {
    return FreeTypeFont::Default();
}

std::shared_ptr<Material> RenderResources::MaterialAt(std::string_view path) {
    std::string file(path);
    // The extension is added before the lookup, so a path with and without ".json" finds the same
    // cached material.
    if (!file.ends_with(".json")) file += ".json";
    if (auto it = materials_.find(file); it != materials_.end()) return it->second;
    auto text = assets_.ReadText(file);
    if (!text) throw AssetError(file + ": missing asset");
    auto material = MakeMaterial(file, *text);
    materials_[file] = material;
    return material;
}

std::shared_ptr<Material> RenderResources::MakeMaterial(const std::string& where, const std::string& json) {
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object, so
    // the next check reports it too.
    const auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!doc.is_object()) throw AssetError(where + ": a material is a JSON object");
    if (!doc.contains("shader") || !doc["shader"].is_string())
        throw AssetError(where + ": a material names its \"shader\"");
    const std::string shaderName = doc["shader"].get<std::string>();
    const Shader* shader = Shader::Find(shaderName);
    if (shader == nullptr) throw AssetError(where + ": no shader named '" + shaderName + "'");
    auto material = std::make_shared<Material>(*shader);
    material->name = where;
    if (doc.contains("queue")) material->SetRenderQueue(doc["queue"].get<int>());
    if (doc.contains("floats")) {
        for (const auto& [key, value] : doc["floats"].items()) {
            if (!value.is_number()) throw AssetError(fmt::format("{}: float '{}' is no number", where, key));
            material->SetFloat(key, value.get<float>());
        }
    }
    if (doc.contains("colors")) {
        for (const auto& [key, value] : doc["colors"].items())
            material->SetColor(key, ParseColor(fmt::format("{}: {}", where, key), value));
    }
    if (doc.contains("textures")) {
        for (const auto& [key, value] : doc["textures"].items()) {
            const std::string name = value.get<std::string>();
            if (name.starts_with("sprite:")) {
                const marrow::Sprite* sprite = FindSprite(name.substr(7));
                if (sprite == nullptr) throw AssetError(where + ": no sprite '" + name.substr(7) + "'");
                material->SetTexture(key, sprite->texture);
                // The sprite is a part of an atlas page: map the mesh's 0..1 onto that part.
                const std::string tiling = key + "_ST";
                // A tiling written under "colors" wins; it was set above and would be overwritten
                // here.
                if (!doc.contains("colors") || !doc["colors"].contains(tiling)) {
                    // Scale goes in xy and offset in zw: a sprite at uv (0.25, 0.5, 0.5, 0.75)
                    // gives (0.25, 0.25, 0.25, 0.5), so u runs from 0.25 to 0.5.
                    const glm::vec4 uv = sprite->uv;
                    material->SetColor(tiling, glm::vec4(uv.z - uv.x, uv.w - uv.y, uv.x, uv.y));
                }
            } else {
                material->SetTexture(key, std::shared_ptr<const Texture>(TextureAt(name)));
            }
        }
    }
    return material;
}

std::shared_ptr<Mesh> RenderResources::MeshAt(std::string_view nameOrPath) {
    if (auto it = meshes_.find(nameOrPath); it != meshes_.end()) return it->second;
    // Built-in shapes are tried before files, so a file cannot replace one by having its name. The
    // name is used exactly as given, with no extension added.
    std::shared_ptr<Mesh> mesh = Mesh::BuiltIn(std::string(nameOrPath));
    if (!mesh) {
        auto text = assets_.ReadText(nameOrPath);
        if (!text) throw AssetError(std::string(nameOrPath) + ": no such mesh");
        mesh = Mesh::FromObj(*text, std::string(nameOrPath));
        if (!mesh) throw AssetError(std::string(nameOrPath) + ": not a mesh this engine reads");
    }
    meshes_.emplace(std::string(nameOrPath), mesh);
    return mesh;
}

std::shared_ptr<Texture> RenderResources::TextureAt(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto file = assets_.Resolve(path);
    if (!file) throw AssetError(std::string(path) + ": missing asset");
    std::shared_ptr<Texture> texture = Texture::FromPng(file->string());
    // A picture that could not be decoded is recognised by its zero width, and is refused before
    // it can enter the cache.
    if (texture->width() == 0) throw AssetError(std::string(path) + ": not a PNG picture");
    // Pictures of their own are what tiles (rope strands, backgrounds); sprites in atlases cannot.
    texture->repeat = true;
    textures_.emplace(std::string(path), texture);
    return texture;
}

}  // namespace marrow
